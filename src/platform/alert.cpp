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
constexpr Color kPaper = rgb(251, 243, 222);
constexpr Color kButton = rgb(236, 217, 172);
constexpr Color kButtonHeld = rgb(217, 190, 132);

void addButton(const Group& box, double y, const std::string& label, Callback onRelease) {
    const Image face = box.rect({.size = {kWidth, kButtonHeight}, .at = {0, y}, .color = kButton});
    box.text({.text = label, .size = 16, .at = {0, y}, .maxWidth = kTextWidth});
    face.onPress({.began = [face] { face.setColor(kButtonHeld); },
                  .released = std::move(onRelease),
                  .cancelled = [face] { face.setColor(kButton); }});
}

}  // namespace

void showAlert(Display& display, const std::string& title, const std::string& text,
               const std::string& button) {
    const TextSpec body{
        .text = text, .size = 14, .at = {0, kTitleHeight}, .anchor = kTop, .box = {kTextWidth, 0}};
    const double height = kTitleHeight + display.measure(body).h + kGap + kButtonHeight;

    const Group sheet = openSheet(display);
    const Group box = sheet.group({0, -height / 2});
    box.rect({.size = {kWidth, height}, .anchor = kTop, .color = kPaper});
    box.text({.text = title, .size = 18, .at = {0, kTitleHeight / 2 + 2}, .maxWidth = kTextWidth});
    box.text(body);
    addButton(box, height - kButtonHeight / 2, button, [sheet] { sheet.remove(); });
}

}  // namespace platform
