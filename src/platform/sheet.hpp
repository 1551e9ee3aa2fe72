// The ground of the system's own sheets: above the whole game, which is dimmed and takes no touches.
#pragma once

#include "platform/node.hpp"

namespace platform {

class Display;

// A group whose origin is the centre of the screen. Removing it closes the sheet.
Group openSheet(Display& display, double dimming = 0.6);

inline constexpr Color kSheetPaper = rgb(251, 243, 222);
inline constexpr Color kSheetHeading = rgb(143, 33, 29);
// The game's own lettering, for what the sheet says rather than what the player types.
inline constexpr const char* kSheetFont = "hobo bold.ttf";

// The parchment that a sheet is written on, centred, with `size` free for writing between its rollers; the
// group's origin is the middle of that room's top edge.
Group addSheetCard(const Group& sheet, Size size);

struct SheetButton {
    std::string label;
    Size size;
    Vec at;
    bool primary = false;  // the one that the sheet suggests
};

void addSheetButton(const Group& box, const SheetButton& button, std::function<void()> onRelease);

}  // namespace platform
