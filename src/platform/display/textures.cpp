/*
 * Turns pictures and texts into regions of OpenGL textures. `picture` and `text` look among what
 * they have made, then take finished pixels from the decoder; failing that, they start a job and
 * return an empty region, though a small text may be inked on the spot. Texture names are made at
 * once, but their pixels queue in `uploads_` until `upload` sends them. `beginFrame` resets the
 * counts of a frame, and `endFrame` frees what is orphaned or over budget.
 */
#include "platform/display/textures.hpp"

#include <algorithm>

#include <GLES2/gl2.h>

#include "platform/display/bitmap.hpp"

namespace platform::detail {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 160;
constexpr std::size_t kBudget = std::size_t{8} << 20;
// In units: a key's letter, a count or a short label of a line, which takes some microseconds to ink.
constexpr double kInkedAtOnce = 120 * 30;
// What a frame spends on them; the rest wait for the readers.
constexpr std::chrono::microseconds kInkingAtOncePerFrame{150};

void makeTexture(GLuint texture, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and there are none here. OpenGL ES 2 also needs
    // clamping for sides that are not powers of two; otherwise the texture samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Runs as a decoder job, so it must not touch OpenGL. Blurring halves twice more: a picture 800
// wide with one halving is 100 wide when it is softened.
std::optional<Bitmap> prepared(const std::string& path, Variant variant) {
    std::optional<Bitmap> bitmap = loadBitmap(path);
    if (!bitmap) return bitmap;
    for (int i = 0; i < variant.halvings; ++i) bitmap = halved(*bitmap);
    // Blurring once here costs nothing on every later frame.
    if (variant.blur) bitmap = softened(halved(halved(*bitmap)));
    if (variant.grey) makeGrey(*bitmap);
    return bitmap;
}

int formOf(Variant variant) {
    // Packs the variant into one number: one halving, grey and mask give 8 + 4 + 1 = 13. The plain
    // variant is 0, which `picture` relies on.
    return variant.halvings << 3 | variant.grey << 2 | variant.blur << 1 | int{variant.mask};
}

// Reading ahead and drawing must build the same name, or `picture` would not find what `readAhead`
// started.
std::string jobFor(const Picture& picture, int form) {
    return picture.path + '#' + std::to_string(form);
}

}  // namespace

Textures::Textures(Pictures& pictures, const Fonts& fonts) : pictures_(pictures), fonts_(fonts) {
    // The display may outlive its window, or the window its display.
    pictures_.onExpect([alive = std::weak_ptr(self_)](const Picture& picture) {
        // Only `self_` owns the pointer for good, so once this object is gone the lock fails and
        // the callback does nothing.
        if (const auto self = alive.lock()) (*self)->readAhead(picture, {});
    });
}

Textures::~Textures() {
    for (const auto& [key, entry] : loaded_) {
        // Zero bytes mark a picture on a shared page, whose texture is deleted with the page, or
        // one that could not be read.
        if (entry.bytes > 0) glDeleteTextures(1, &entry.region.texture);
    }
    for (const auto& [layout, entry] : texts_) glDeleteTextures(1, &entry.region.texture);
    for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
}

Region Textures::picture(const Picture& picture, Variant variant) {
    if (picture.path.empty()) return {};
    const int form = formOf(variant);
    if (const auto found = loaded_.find({&picture, form}); found != loaded_.end()) {
        found->second.lastUse = frame_;
        return found->second.region;
    }

    const std::string job = jobFor(picture, form);
    Decoder::Result bitmap = decoder_.take(job);
    if (!bitmap) {
        // What was read ahead in the plain form is of no use to this one.
        if (form != 0) decoder_.forgetGuess(jobFor(picture, 0));
        read(job, picture, variant, false);
        ++pendingThisFrame_;
        return {};
    }
    // The outer optional said whether the job is done; the inner one is empty if reading failed.
    // That failure is stored too, as an empty region, so it is neither read nor reported again for
    // this form.
    PictureEntry& entry = loaded_[{&picture, form}] = place(picture, variant, std::move(*bitmap));
    entry.lastUse = frame_;
    return entry.region;
}

Textures::PictureEntry Textures::place(const Picture& picture, Variant variant,
                                       std::optional<Bitmap> bitmap) {
    if (!bitmap) {
        pictures_.reportUnreadable(picture);
        return {};
    }
    // The size that counts is the one after preparing: 400 by 300 halved twice is 100 by 75 and
    // fits a page.
    if (picture.shipped && !variant.mask && std::max(bitmap->width, bitmap->height) <= kLargestShared) {
        return {pack(std::move(*bitmap))};
    }
    // Bytes and size are taken before the bitmap is moved away. Bytes above zero also mark the
    // entry as owner of its texture.
    const std::size_t bytes = bitmap->pixels.size();
    bytes_ += bytes;
    const Size pixels{bitmap->width, bitmap->height};
    return {{.texture = newTexture(std::move(*bitmap)), .pixels = pixels}, bytes};
}

unsigned Textures::newTexture(Bitmap bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    uploads_.push_back({.texture = texture, .bitmap = std::move(bitmap)});
    return texture;
}

// Fills the last page in rows from left to right, and starts a new row below the tallest cell of
// the full one. Room on a page is not reclaimed before the destructor.
Region Textures::pack(Bitmap bitmap) {
    Bitmap cell = bordered(bitmap);
    if (!pages_.empty() && pages_.back().x + cell.width > kPageSide) {
        Page& full = pages_.back();
        full = {.texture = full.texture, .y = full.y + full.rowHeight};
    }
    if (pages_.empty() || pages_.back().y + cell.height > kPageSide) {
        pages_.push_back({newTexture({.width = kPageSide, .height = kPageSide})});
    }

    Page& page = pages_.back();
    constexpr double texel = 1.0 / kPageSide;
    // The region leaves out the border, which keeps linear filtering from mixing in a neighbour. A
    // picture 100 wide in a cell at x = 0 spans 1/1024 to 101/1024.
    const Bounds uv{(page.x + 1) * texel, (page.y + 1) * texel, (page.x + 1 + bitmap.width) * texel,
                    (page.y + 1 + bitmap.height) * texel};
    const int width = cell.width;
    const int height = cell.height;
    uploads_.push_back(
        {.texture = page.texture, .bitmap = std::move(cell), .x = page.x, .y = page.y, .whole = false});
    page.x += width;
    page.rowHeight = std::max(page.rowHeight, height);
    return {page.texture, uv, {bitmap.width, bitmap.height}};
}

void Textures::upload() {
    // Order matters: a new page is queued before its cells, and must be allocated, with null
    // pixels, before they can be written into it. This also changes the bound texture.
    for (const Upload& upload : uploads_) {
        const Bitmap& bitmap = upload.bitmap;
        const void* pixels = bitmap.pixels.empty() ? nullptr : bitmap.pixels.data();
        if (upload.whole) {
            makeTexture(upload.texture, bitmap.width, bitmap.height, pixels);
        } else {
            glBindTexture(GL_TEXTURE_2D, upload.texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, bitmap.width, bitmap.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, pixels);
        }
    }
    uploads_.clear();
}

void Textures::deleteTexture(unsigned texture) {
    // A queued upload left behind would bind the deleted name, which creates a texture under it
    // again.
    std::erase_if(uploads_, [texture](const Upload& upload) { return upload.texture == texture; });
    glDeleteTextures(1, &texture);
}

// Texts are inked on the readers' threads too, so that a screen full of new ones, or a long one, costs the
// frame nothing: the job holds the layout, whose address is the key, until it is taken or forgotten.
Region Textures::text(const std::shared_ptr<const TextLayout>& layout) {
    if (const auto found = texts_.find(layout.get()); found != texts_.end()) return found->second.region;
    const std::string job = "text:" + std::to_string(reinterpret_cast<std::uintptr_t>(layout.get()));
    const double area = layout->ink.width() * layout->ink.height();
    Bitmap bitmap;
    if (Decoder::Result inked = decoder_.take(job)) {
        bitmap = std::move(inked->value());
    } else if (area <= kInkedAtOnce && inkingAtOnce_ < kInkingAtOncePerFrame && !decoder_.has(job)) {
        // A few small ones, a label or a letter, are inked sooner than a frame would wait for them.
        const auto start = std::chrono::steady_clock::now();
        bitmap = fonts_.inkNow(*layout);
        // The limit is checked before inking, so with 140 of the 150 microseconds spent one more
        // text still goes ahead.
        inkingAtOnce_ +=
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    } else {
        decoder_.start(job, area, fonts_.inking(layout));
        ++pendingThisFrame_;
        return {};
    }
    const Size pixels{bitmap.width, bitmap.height};
    const Region region{.texture = newTexture(std::move(bitmap)), .pixels = pixels};
    texts_.emplace(layout.get(), TextEntry{layout, region});
    return region;
}

void Textures::beginFrame() {
    pendingThisFrame_ = 0;
    inkingAtOnce_ = {};
}

void Textures::readAhead(const Picture& picture, Variant variant) {
    // Small ones are quick to read when they are drawn, and take less memory meanwhile.
    const bool large = std::max(picture.pixels.w, picture.pixels.h) > kLargestShared;
    const int form = formOf(variant);
    if (picture.path.empty() || !large || loaded_.contains({&picture, form})) return;
    read(jobFor(picture, form), picture, variant, true);
}

void Textures::read(const std::string& job, const Picture& picture, Variant variant, bool ahead) {
    // The job copies the path, so it does not depend on the picture while it runs on another
    // thread.
    decoder_.start(
        job, picture.pixels.w * picture.pixels.h,
        [path = picture.path, variant] { return prepared(path, variant); }, ahead);
}

void Textures::endFrame() {
    decoder_.forgetUnclaimed();
    std::erase_if(texts_, [this](const auto& entry) {
        // A count of one means that only this entry still holds the layout, so nobody can ask for
        // it again.
        const bool orphan = entry.second.layout.use_count() == 1;
        if (orphan) deleteTexture(entry.second.region.texture);
        return orphan;
    });
    dropUnusedPictures();
    // Counted up last, so that pictures drawn in this frame still have age 0 above and are kept.
    ++frame_;
}

void Textures::dropUnusedPictures() {
    const auto age = [this](const auto& entry) {
        // In frame 90, a picture last used in frame 40 has age 50 and goes before one of age 5.
        // Entries without bytes count as 0, since dropping them would free nothing.
        return entry.second.bytes ? frame_ - entry.second.lastUse : 0;
    };
    while (bytes_ > kBudget) {
        const auto oldest = std::ranges::max_element(loaded_, {}, age);
        // Everything left was used in this frame or has no texture of its own, so the budget may
        // stay exceeded.
        if (age(*oldest) == 0) return;
        deleteTexture(oldest->second.region.texture);
        bytes_ -= oldest->second.bytes;
        loaded_.erase(oldest);
    }
}

int Textures::count() const {
    // Counts textures rather than pictures: those on shared pages count once through their page.
    const auto own = std::ranges::count_if(loaded_, [](const auto& entry) { return entry.second.bytes > 0; });
    return static_cast<int>(own + texts_.size() + pages_.size());
}

}  // namespace platform::detail
