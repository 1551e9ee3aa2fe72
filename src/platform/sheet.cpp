#include "platform/sheet.hpp"

#include "platform/display.hpp"

namespace platform {
namespace {

constexpr Color kButton = rgb(236, 217, 172);
constexpr Color kButtonHeld = rgb(217, 190, 132);
constexpr double kLabelMargin = 8;

}  // namespace

Group openSheet(Display& display, double dimming) {
    const Size screen = display.size();
    const Group sheet = display.overlay().group({screen.w / 2, screen.h / 2});
    sheet.rect({.size = screen, .color = kBlack, .alpha = dimming}).swallowTouches();
    return sheet;
}

void addSheetButton(const Group& box, const SheetButton& button, std::function<void()> onRelease) {
    const Image face = box.rect({.size = button.size, .at = button.at, .color = kButton});
    box.text(
        {.text = button.label, .size = 16, .at = button.at, .maxWidth = button.size.w - 2 * kLabelMargin});
    face.onPress({.began = [face] { face.setColor(kButtonHeld); },
                  .released =
                      [face, onRelease = std::move(onRelease)] {
                          face.setColor(kButton);
                          onRelease();
                      },
                  .cancelled = [face] { face.setColor(kButton); }});
}

}  // namespace platform
