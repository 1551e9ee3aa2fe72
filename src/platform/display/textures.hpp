// The pictures and texts that are on the graphics card, made when first drawn.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/decoder.hpp"
#include "platform/display/fonts.hpp"
#include "platform/display/pictures.hpp"

namespace platform::detail {

// Where something lies in a texture. Texture 0 means that there is nothing to draw.
struct Region {
    unsigned texture = 0;
    Bounds uv{0, 0, 1, 1};
    Size pixels;
};

// One way of preparing a picture's pixels.
struct Variant {
    int halvings = 0;
    bool grey = false;
    bool blur = false;
    bool mask = false;  // needs a texture of its own
};

// Small pictures share pages, so that a shower of them is one draw call. Large ones have a texture each,
// and the longest unused go when they outgrow their budget. The GL context must be current.
//
// A picture is read, and a text inked, on another thread: until its pixels are ready, it is an empty region,
// and counted as pending. The pixels reach the
// graphics card only in `upload`, which the drawing calls first.
class Textures {
public:
    Textures(Pictures& pictures, const Fonts& fonts);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    Region picture(const Picture& picture, Variant variant);
    // Starts reading a picture that is likely to be drawn soon, unless it is on the card already.
    void readAhead(const Picture& picture, Variant variant);
    Region text(const std::shared_ptr<const TextLayout>& layout);

    void beginFrame();
    void endFrame();
    void upload();
    // Waits for every picture and text that was asked for to be read or inked.
    void awaitReading() { decoder_.awaitWanted(); }
    int count() const;
    int pendingThisFrame() const { return pendingThisFrame_; }

private:
    struct PictureEntry {
        Region region;
        std::size_t bytes = 0;  // zero on a shared page
        std::uint64_t lastUse = 0;
    };
    struct TextEntry {
        // Also keeps the address, which is the key, from being used again.
        std::shared_ptr<const TextLayout> layout;
        Region region;
    };
    struct Page {
        unsigned texture = 0;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };
    // Pixels on their way to a texture, at (x, y) of it; a new texture when `whole`.
    struct Upload {
        unsigned texture = 0;
        Bitmap bitmap;
        int x = 0;
        int y = 0;
        bool whole = true;
    };
    using PictureKey = std::pair<const Picture*, int>;

    // Sets the picture's reading going on the decoder, under the name `job`.
    void read(const std::string& job, const Picture& picture, Variant variant, bool ahead);
    PictureEntry place(const Picture& picture, Variant variant, std::optional<Bitmap> bitmap);
    Region pack(Bitmap bitmap);
    unsigned newTexture(Bitmap bitmap);
    void deleteTexture(unsigned texture);
    void dropUnusedPictures();

    Pictures& pictures_;
    const Fonts& fonts_;
    std::map<PictureKey, PictureEntry> loaded_;
    std::unordered_map<const TextLayout*, TextEntry> texts_;
    std::vector<Page> pages_;
    std::vector<Upload> uploads_;
    Decoder decoder_;
    int pendingThisFrame_ = 0;
    std::chrono::microseconds inkingAtOnce_{};
    std::shared_ptr<Textures*> self_ = std::make_shared<Textures*>(this);
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::detail
