#include "platform/sheet.hpp"

#include "platform/display.hpp"

namespace platform {
namespace {

constexpr double kLabelMargin = 10;
// Around the room for writing: the parchment's sides, and its rollers above and below.
constexpr Size kParchmentMargin{18, 36};

}  // namespace

Group openSheet(Display& display, double dimming) {
    const Size screen = display.size();
    const Group sheet = display.overlay().group({screen.w / 2, screen.h / 2});
    sheet.rect({.size = screen, .color = kBlack, .alpha = dimming}).swallowTouches();
    return sheet;
}

Group addSheetCard(const Group& sheet, Size size) {
    const Size parchment{size.w + 2 * kParchmentMargin.w, size.h + 2 * kParchmentMargin.h};
    sheet.image({.file = "papiro.png", .size = parchment});
    return sheet.group({0, -size.h / 2});
}

// The game's plank buttons: green for the one that the sheet suggests.
void addSheetButton(const Group& box, const SheetButton& button, std::function<void()> onRelease) {
    const Group group = box.group(button.at);
    const Image face = group.image(
        {.file = button.primary ? "btnverde.png" : "botones/botonmarron.png", .size = button.size});
    group.text({.text = button.label,
                .font = kSheetFont,
                .size = 15,
                .at = {0, -1},
                .color = button.primary ? kWhite : kInk,
                .maxWidth = button.size.w - 2 * kLabelMargin,
                .embossed = true});

    const auto lift = [group, face] {
        group.setScale(1);
        face.setColor(kWhite);
    };
    group.onPress({.began =
                       [group, face] {
                           group.setScale(0.96);
                           face.setColor(grey(0.8));
                       },
                   .released =
                       [lift, onRelease = std::move(onRelease)] {
                           lift();
                           onRelease();
                       },
                   .cancelled = lift});
}

}  // namespace platform
