/*
 * The title and the text are measured before anything is drawn, since the card needs its full
 * height when it is added. Heading, body and button then stack downwards from the card's top edge,
 * and the button's callback holds its own copy of the sheet in order to remove it.
 */
#include "platform/alert.hpp"

#include "platform/display.hpp"
#include "platform/sheet.hpp"

namespace platform {
namespace {

constexpr double kWidth = 264;
constexpr double kTextWidth = kWidth - 32;
constexpr double kGap = 16;
constexpr double kButtonHeight = 36;

}  // namespace

void showAlert(Display& display, const std::string& title, const std::string& text,
               const std::string& button) {
    const TextDesc heading{.text = title,
                           .size = 18,
                           .at = {0, kGap},
                           .anchor = kTop,
                           .color = kSheetHeading,
                           .box = {kTextWidth, 0}};
    const double bodyTop = kGap + display.measure(heading).h + kGap / 2;
    const TextDesc body{.text = text, .size = 14, .at = {0, bodyTop}, .anchor = kTop, .box = {kTextWidth, 0}};
    // With a heading 22 high and a body 34 high, bodyTop is 46, buttonTop 96, the card 148 high
    // and the button's position 114.
    const double buttonTop = bodyTop + display.measure(body).h + kGap;

    const Group sheet = openSheet(display);
    const Group box = addSheetCard(sheet, {kWidth, buttonTop + kButtonHeight + kGap});
    box.text(heading);
    box.text(body);
    addSheetButton(box,
                   {.label = button,
                    .size = {kTextWidth, kButtonHeight},
                    .at = {0, buttonTop + kButtonHeight / 2},
                    .primary = true},
                   [sheet] { sheet.remove(); });
}

}  // namespace platform
