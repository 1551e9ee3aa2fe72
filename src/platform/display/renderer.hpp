// Draws a scene with OpenGL ES 2. Its context must be current, and frees what it has made.
#pragma once

#include <array>

#include "platform/display/batcher.hpp"

namespace platform::detail {

// The largest centred part of a surface that has the logical screen's proportions.
Bounds letterbox(Size surface, Size logical);

class Renderer {
public:
    explicit Renderer(Scene& scene);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Turns the display into batches; what is still being read or inked is left out, and counted.
    FrameStats batch();
    // Draws the frame, unless some of its pictures are still being read: then the last frame stays a
    // little longer, rather than showing the screen with holes. `whole` waits for them instead.
    FrameStats draw(Size pixels, bool whole = false);

private:
    struct Program {
        unsigned id = 0;
        int fade = -1;
    };

    const Program& programFor(int features);
    void use(const Batch::Material& material);
    void clipTo(const Bounds& clip, const Bounds& viewport, Size pixels) const;

    Scene& scene_;
    Textures textures_;
    int framesHeld_ = 0;
    bool drawnOnce_ = false;
    Batcher batcher_;
    unsigned buffer_ = 0;
    std::array<Program, 8> programs_;  // one for each mix of texture, mask and fade, built when first used
};

}  // namespace platform::detail
