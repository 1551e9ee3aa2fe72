#include "platform/sheet.hpp"

#include "platform/display.hpp"

namespace platform {
namespace {

struct ButtonColors {
    Color face;
    Color lip;  // also the face while it is held
    Color label;
};

constexpr ButtonColors kPlain{rgb(244, 222, 170), rgb(214, 176, 112), kInk};
constexpr ButtonColors kPrimary{rgb(5, 143, 126), rgb(3, 98, 87), kWhite};
constexpr Color kWood = rgb(214, 146, 78);
constexpr Color kWoodShade = rgb(168, 98, 45);
constexpr double kLabelMargin = 8;
constexpr double kOutline = 1.5;
constexpr double kLip = 3;
constexpr double kFrame = 6;

constexpr Size grown(Size size, double margin) {
    return {size.w + 2 * margin, size.h + 2 * margin};
}

}  // namespace

Group openSheet(Display& display, double dimming) {
    const Size screen = display.size();
    const Group sheet = display.overlay().group({screen.w / 2, screen.h / 2});
    sheet.rect({.size = screen, .color = kBlack, .alpha = dimming}).swallowTouches();
    return sheet;
}

Group addSheetCard(const Group& sheet, Size size) {
    const Size framed = grown(size, kFrame);
    sheet.rect({.size = grown(framed, kOutline), .color = kInk});
    sheet.rect({.size = framed, .color = kWood, .bottom = kWoodShade});
    sheet.rect({.size = grown(size, 1), .color = kInk});
    sheet.rect({.size = size, .color = kSheetPaper});
    for (const double x : {-1, 1}) {
        for (const double y : {-1, 1}) {
            sheet.image({.file = "clavo.png", .at = {x * (size.w + kFrame) / 2, y * (size.h + kFrame) / 2}});
        }
    }
    return sheet.group({0, -size.h / 2});
}

void addSheetButton(const Group& box, const SheetButton& button, std::function<void()> onRelease) {
    const ButtonColors colors = button.primary ? kPrimary : kPlain;
    const Size inside = grown(button.size, -kOutline);
    const Vec raised{0, -kLip / 2};
    const Group group = box.group(button.at);
    group.rect({.size = button.size, .color = kInk});
    group.rect({.size = inside, .color = colors.lip});
    const Image face = group.rect({.size = {inside.w, inside.h - kLip}, .at = raised, .color = colors.face});
    group.text({.text = button.label,
                .size = 16,
                .at = raised,
                .color = colors.label,
                .maxWidth = button.size.w - 2 * kLabelMargin});

    group.onPress({.began = [face] { face.setVisible(false); },
                   .released =
                       [face, onRelease = std::move(onRelease)] {
                           face.setVisible(true);
                           onRelease();
                       },
                   .cancelled = [face] { face.setVisible(true); }});
}

}  // namespace platform
