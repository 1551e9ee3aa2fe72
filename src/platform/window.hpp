// The surface that a display is drawn on: a window on the desktop, or an unseen one for pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

class Display;

// Rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Whether the bytes are a picture that the display can draw.
bool isPicture(const std::string& bytes);
bool savePng(const Bitmap& bitmap, const std::string& path);

struct FrameStats {
    int drawCalls = 0;
    int textures = 0;
    int pending = 0;         // pictures still being read, and texts still to be inked
    bool held = false;       // not drawn, for want of those
    double batchMillis = 0;  // of all this, spent turning the display into batches
};

class Window {
public:
    enum class Kind { Desktop, Offscreen };

    // A zero size picks one that fits the desktop. Throws std::runtime_error with one line when there is
    // no display or no OpenGL ES 2.
    Window(Kind kind, Size pixels);
    ~Window();

    Size pixels() const;
    // From the window's own coordinates, as the mouse gives them, to the display's logical units.
    Vec toLogical(Vec point, const Display& display) const;

    // Readies the drawing of this display, so that what it shows from now on is read ahead.
    void prepare(Display& display);
    // Draws a frame and shows it. A window serves one display for all its life.
    FrameStats present(Display& display);
    // The same, but waits for all that the frame shows rather than hold it back.
    FrameStats presentWhole(Display& display);
    // Draws a frame and reads it back.
    Bitmap capture(Display& display);
    // Only the part of a frame that comes before OpenGL: walking the tree and filling the batches.
    FrameStats batch(Display& display);

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
};

}  // namespace platform
