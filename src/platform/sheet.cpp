#include "platform/sheet.hpp"

#include "platform/display.hpp"

namespace platform {

Group openSheet(Display& display, double dimming) {
    const Size screen = display.size();
    const Group sheet = display.overlay().group({screen.w / 2, screen.h / 2});
    sheet.rect({.size = screen, .color = kBlack, .alpha = dimming}).swallowTouches();
    return sheet;
}

}  // namespace platform
