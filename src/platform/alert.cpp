#include "platform/alert.hpp"

#include "platform/display.hpp"
#include "platform/sheet.hpp"

namespace platform {
namespace {

constexpr double kWidth = 264;
constexpr double kTextWidth = kWidth - 32;
constexpr double kTitleHeight = 46;
constexpr double kGap = 16;
constexpr double kButtonHeight = 42;

}  // namespace

void showAlert(Display& display, const std::string& title, const std::string& text,
               const std::string& button) {
    const TextSpec body{
        .text = text, .size = 14, .at = {0, kTitleHeight}, .anchor = kTop, .box = {kTextWidth, 0}};
    const double height = kTitleHeight + display.measure(body).h + kGap + kButtonHeight;

    const Group sheet = openSheet(display);
    const Group box = sheet.group({0, -height / 2});
    box.rect({.size = {kWidth, height}, .anchor = kTop, .color = kSheetPaper});
    box.text({.text = title, .size = 18, .at = {0, kTitleHeight / 2 + 2}, .maxWidth = kTextWidth});
    box.text(body);
    addSheetButton(box, {button, {kWidth, kButtonHeight}, {0, height - kButtonHeight / 2}},
                   [sheet] { sheet.remove(); });
}

}  // namespace platform
