#include "platform/window.hpp"

#include <future>
#include <optional>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "common/resources.hpp"
#include "platform/desktop/window_place.hpp"
#include "platform/display.hpp"
#include "platform/display/bitmap.hpp"
#include "platform/display/renderer.hpp"

namespace platform {
namespace {

constexpr Size kPhone{640, 1136};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's video, for as long as a window needs it.
struct Video {
    explicit Video(Window::Kind kind) {
        if (kind == Window::Kind::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // Wayland cannot work without that folder, and would print a complaint of its own.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
        // Without a display SDL falls back on a driver that shows nothing, which nobody asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("cannot open the display: there is none");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Once it has freed one large block, glibc keeps all such blocks for itself, in a heap for each thread.
// Pictures and tunes would then cost their memory long after they are gone.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

std::optional<Bounds> usableDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
    return Bounds{double(desktop.x), double(desktop.y), double(desktop.x + desktop.w),
                  double(desktop.y + desktop.h)};
}

Size fittingTheDesktop() {
    const std::optional<Bounds> desktop = usableDesktop();
    if (!desktop) return kPhone;
    // In steps of an eighth, which keep both sides whole; the rest is for the title bar.
    const double eighths = std::floor(8 * 0.94 * desktop->height() / kPhone.h);
    return kPhone * (std::clamp(eighths, 3.0, 8.0) / 8);
}

// Beside the games already open, so that two games started together are both seen.
Vec cornerFor(const detail::WindowPlace& place, Size pixels) {
    const std::optional<Bounds> desktop = usableDesktop();
    if (!desktop) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    return detail::placeWindow(*desktop, pixels, place.number());
}

}  // namespace

struct Window::Surface {
    explicit Surface(Kind kind) : video(kind) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // The renderer frees what it made in its own context, which another window's may have replaced.
    ~Surface() {
        if (renderer) SDL_GL_MakeCurrent(window.get(), context.get());
        renderer.reset();
    }

    detail::Renderer& rendererFor(Display& display) {
        if (SDL_GL_GetCurrentContext() != context.get()) SDL_GL_MakeCurrent(window.get(), context.get());
        if (!renderer) renderer = std::make_unique<detail::Renderer>(display.scene());
        return *renderer;
    }

    FrameStats show(Display& display, Size pixels, bool whole) {
        const FrameStats stats = rendererFor(display).draw(pixels, whole);
        if (!stats.held) SDL_GL_SwapWindow(window.get());
        return stats;
    }

    Video video;
    std::optional<detail::WindowPlace> place;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<detail::Renderer> renderer;
};

Window::Window(Kind kind, Size pixels) : surface_(std::make_unique<Surface>(kind)) {
    returnLargeBlocksToTheSystem();
    // Read while the window and its driver are being made, which takes far longer.
    std::future<detail::SurfacePtr> icon;
    if (kind == Kind::Desktop) {
        icon = std::async(std::launch::async, [] {
            return detail::SurfacePtr(IMG_Load((common::resourceDir() / "icono.png").c_str()));
        });
    }
    if (pixels.w <= 0) pixels = fittingTheDesktop();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Vec corner{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    if (kind == Kind::Desktop) corner = cornerFor(surface_->place.emplace(), pixels);
    surface_->window.reset(SDL_CreateWindow(
        "Vuzezezuruza", static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(pixels.w),
        static_cast<int>(pixels.h), SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!surface_->window) fail("cannot open a window");
    surface_->context.reset(SDL_GL_CreateContext(surface_->window.get()));
    if (!surface_->context) fail("cannot start OpenGL ES 2");

    if (icon.valid()) {
        if (const detail::SurfacePtr picture = icon.get())
            SDL_SetWindowIcon(surface_->window.get(), picture.get());
    }
}

Window::~Window() = default;

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(surface_->window.get(), &width, &height);
    return {width, height};
}

Vec Window::toLogical(Vec point, const Display& display) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface_->window.get(), &width, &height);
    const Size logical = display.size();
    const Bounds content = detail::letterbox({width, height}, logical);
    const Vec inside = point - Vec{content.left, content.top};
    return {inside.x * logical.w / content.width(), inside.y * logical.h / content.height()};
}

void Window::prepare(Display& display) {
    surface_->rendererFor(display);
}

FrameStats Window::presentWhole(Display& display) {
    return surface_->show(display, pixels(), true);
}

FrameStats Window::present(Display& display) {
    return surface_->show(display, pixels(), false);
}

FrameStats Window::batch(Display& display) {
    return surface_->rendererFor(display).batch();
}

Bitmap Window::capture(Display& display) {
    const Size size = pixels();
    surface_->rendererFor(display).draw(size, true);
    Bitmap bitmap = detail::blankBitmap(static_cast<int>(size.w), static_cast<int>(size.h));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * bitmap.width * 4; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    return bitmap;
}

}  // namespace platform
