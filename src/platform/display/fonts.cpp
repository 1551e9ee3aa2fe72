#include "platform/display/fonts.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include <SDL_ttf.h>

#include "common/text.hpp"
#include "platform/console.hpp"
#include "platform/display/bitmap.hpp"

namespace platform::detail {
namespace {

struct FontFile {
    std::string_view name;  // what the game calls it
    std::string_view file;
    double factor;  // evens out how large the fonts look at one size
};

constexpr std::array kFontFiles{
    FontFile{"", "fonts/Cabin-SemiBold.otf", 1},
    FontFile{"hobo bold.ttf", "fonts/AveriaSansGWF-Bold.ttf", 1},
    FontFile{"AlbertText-Bold.ttf", "fonts/CherryBomb-Regular.otf", 1},
    FontFile{"Scary Halloween Font.ttf", "fonts/Blankenburg_UNZ1A.ttf", 1},
};

constexpr double kLineSpacing = 1.2;
constexpr double kShrinkStep = 0.25;
constexpr double kSmallestShrink = 0.4;
// SDL_ttf takes whole points; at 18 dots an inch a point is a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;

const FontFile& fontFile(std::string_view name) {
    const auto found = std::ranges::find(kFontFiles, name, &FontFile::name);
    return found == kFontFiles.end() ? kFontFiles.front() : *found;
}

double alignment(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

// FreeType's library is one for the process, and opening or closing a face of it, or the library itself, is
// not safe from two threads at once. Drawing with a face of one's own is.
std::mutex& libraryLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

// Keeps the library open for as long as it stands.
class Library {
public:
    Library() {
        const std::scoped_lock lock(libraryLock());
        TTF_Init();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        const std::scoped_lock lock(libraryLock());
        TTF_Quit();
    }
};

// Measures in pixels.
class Face {
public:
    // Null when the bytes are no font.
    static std::unique_ptr<Face> open(std::shared_ptr<const std::string> bytes, int points) {
        const std::scoped_lock lock(libraryLock());
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        TTF_Font* font = TTF_OpenFontDPIRW(stream, 1, points, kDotsPerInch, kDotsPerInch);
        if (!font) return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        return std::unique_ptr<Face>(new Face(font, std::move(bytes), points));
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        const std::scoped_lock lock(libraryLock());
        TTF_CloseFont(font_);
    }

    // What opens the same font at the same size, on another thread.
    std::pair<std::shared_ptr<const std::string>, int> source() const { return {bytes_, points_}; }

    int width(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(font_, text.c_str(), &width, nullptr);
        return width;
    }

    int capitalHeight() const { return top(U'H'); }

    void draw(const std::string& text, Bitmap& target, int left, int baseline) const {
        // An empty line would only set SDL's error, whose buffer a thread of our own never gives back.
        if (text.empty()) return;
        const SurfacePtr surface(TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255}));
        if (!surface) return;
        // A tall accent pushes the baseline down the surface.
        int ascent = TTF_FontAscent(font_);
        for (const char32_t character : common::decode(text)) ascent = std::max(ascent, top(character));
        addCoverage(target, *surface, left, baseline - ascent);
    }

private:
    Face(TTF_Font* font, std::shared_ptr<const std::string> bytes, int points)
        : font_(font), bytes_(std::move(bytes)), points_(points) {}

    int top(char32_t character) const {
        int top = 0;
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, &top, nullptr);
        return top;
    }

    TTF_Font* font_;
    std::shared_ptr<const std::string> bytes_;  // which the font reads as long as it is open
    int points_;
};

Fonts::Fonts(const Files& files, Console& console, double density)
    : files_(files), console_(console), density_(density), library_(std::make_shared<Library>()) {}

Fonts::~Fonts() {
    faces_.clear();
}

const Face* Fonts::face(const std::string& font, double size) {
    const FontFile& source = fontFile(font);
    const int points =
        std::max(1, static_cast<int>(std::lround(size * source.factor * density_ * kPointsPerPixel)));
    const auto [entry, isNew] = faces_.try_emplace({source.file, points});
    if (isNew) {
        entry->second = Face::open(fileBytes(source.file), points);
        if (!entry->second) console_.reportMissing(std::string(source.file));
    }
    return entry->second.get();
}

// Read once, and shared by every size: a face opened on the file would seek and read it for each glyph.
std::shared_ptr<const std::string> Fonts::fileBytes(std::string_view file) {
    const auto [entry, isNew] = fileBytes_.try_emplace(file);
    if (isNew)
        entry->second =
            std::make_shared<const std::string>(files_.read(file, Folder::Resources).value_or(""));
    return entry->second;
}

TextLayout Fonts::layOut(const TextDesc& desc) {
    const double widest = desc.box.w > 0 ? desc.box.w : desc.maxWidth;
    for (double size = desc.size;; size -= kShrinkStep * std::ceil(size / 12)) {
        TextLayout layout = layOutAt(desc, size);
        const bool tooWide = widest > 0 && layout.ink.width() > widest + 0.01;
        const bool tooTall =
            desc.box.h > 0 && layout.lines.size() > 1 && layout.ink.height() > desc.box.h + 0.01;
        if (!(tooWide || tooTall) || size <= desc.size * kSmallestShrink) return layout;
    }
}

TextLayout Fonts::layOutAt(const TextDesc& desc, double size) {
    TextLayout layout{.face = face(desc.font, size), .lineHeight = size * kLineSpacing, .align = desc.align};
    const auto measure = [&](const std::string& text) {
        return layout.face ? layout.face->width(text) / density_ : 0;
    };

    for (const std::string& paragraph : common::split(desc.text, '\n')) {
        if (desc.box.w <= 0) {
            layout.lines.push_back({paragraph, measure(paragraph)});
            continue;
        }
        const std::size_t first = layout.lines.size();
        for (const std::string& word : common::split(paragraph, ' ')) {
            if (layout.lines.size() > first) {
                std::string longer = layout.lines.back().text + ' ' + word;
                if (const double width = measure(longer); width <= desc.box.w) {
                    layout.lines.back() = {std::move(longer), width};
                    continue;
                }
                if (word.empty()) continue;
            }
            layout.lines.push_back({word, measure(word)});
        }
    }

    const Size ink{std::ranges::max(layout.lines, {}, &TextLayout::Line::width).width,
                   layout.lineHeight * static_cast<double>(layout.lines.size())};
    layout.size = {desc.box.w > 0 ? desc.box.w : ink.w, desc.box.h > 0 ? desc.box.h : ink.h};
    const Vec corner{(layout.size.w - ink.w) * alignment(desc.align),
                     desc.middle ? (layout.size.h - ink.h) / 2 : 0};
    layout.ink = {corner.x, corner.y, corner.x + ink.w, corner.y + ink.h};
    return layout;
}

int Fonts::margin(const TextLayout& layout) const {
    return static_cast<int>(layout.lineHeight * density_ / 4) + 1;
}

// Where each line goes in the bitmap, worked out where the layout is at hand.
struct Fonts::Plan {
    int width = 0;
    int height = 0;
    int border = 0;
    std::vector<std::pair<int, double>> lines;  // where each line starts, and its middle, in pixels
};

Fonts::Plan Fonts::plan(const TextLayout& layout) const {
    const int border = margin(layout);
    Plan plan{.width = pixels(layout.ink.width()) + 2 * border,
              .height = pixels(layout.ink.height()) + 2 * border,
              .border = border};
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const double indent = (layout.ink.width() - layout.lines[line].width) * alignment(layout.align);
        plan.lines.emplace_back(plan.border + pixels(indent),
                                layout.lineHeight * (static_cast<double>(line) + 0.5) * density_);
    }
    return plan;
}

Bitmap Fonts::ink(const Face* face, const TextLayout& layout, const Plan& plan) {
    Bitmap target = blankBitmap(plan.width, plan.height);
    if (!face) return target;
    // Capitals sit in the middle of their line, whatever ascent the font claims.
    const int halfCapital = face->capitalHeight() / 2;
    for (std::size_t line = 0; line < plan.lines.size(); ++line) {
        const int baseline =
            plan.border + static_cast<int>(std::lround(plan.lines[line].second)) + halfCapital;
        face->draw(layout.lines[line].text, target, plan.lines[line].first, baseline);
    }
    return target;
}

Bitmap Fonts::inkNow(const TextLayout& layout) const {
    return ink(layout.face, layout, plan(layout));
}

// The work holds all that it reads, so that it may outlive the fonts and the display that asked for it.
std::function<std::optional<Bitmap>()> Fonts::inking(std::shared_ptr<const TextLayout> layout) const {
    auto source =
        layout->face ? layout->face->source() : std::pair<std::shared_ptr<const std::string>, int>{};
    Plan planned = plan(*layout);
    return [plan = std::move(planned), layout = std::move(layout), source = std::move(source),
            library = library_]() -> std::optional<Bitmap> {
        const std::unique_ptr<Face> face = source.first ? Face::open(source.first, source.second) : nullptr;
        return ink(face.get(), *layout, plan);
    };
}

int Fonts::pixels(double units) const {
    return static_cast<int>(std::lround(units * density_));
}

}  // namespace platform::detail
