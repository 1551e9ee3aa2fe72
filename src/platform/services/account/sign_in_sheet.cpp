/*
 * Draws the sign-in form and turns typing and presses into calls to its owner. Typed text goes to
 * whichever field has the focus, and a submit hands over the current name and password. The sheet
 * never closes itself: the owner shows a notice on it or destroys it.
 */
#include "platform/services/account/sign_in_sheet.hpp"

#include "common/account.hpp"
#include "common/text.hpp"
#include "platform/sheet.hpp"
#include "platform/system.hpp"

namespace platform {
namespace {

constexpr Size kBox{268, 352};
// 268 - 32 = 236, a margin of 16 on each side.
constexpr double kInnerWidth = kBox.w - 32;
constexpr double kButtonHeight = 36;
constexpr double kButtonGap = 8;
constexpr Color kFaint = rgb(120, 100, 75);
constexpr Color kNotice = rgb(165, 40, 25);

// Trims the ends and joins the words with one blank, so "  Ana   Paz " becomes "Ana Paz".
std::string withSingleBlanks(std::string_view text) {
    std::string tidy;
    for (const std::string& word : common::split(text, ' ')) {
        if (!word.empty()) tidy += (tidy.empty() ? "" : " ") + word;
    }
    return tidy;
}

}  // namespace

// The fields' callbacks and the text capture hold this object's address, which is why it can't be
// copied. A field is 47 high, so the name, from 112, ends at 159, and the password begins at 166.
SignInSheet::SignInSheet(Display& display, System& system, Desc desc)
    : system_(system),
      desc_(std::move(desc)),
      sheet_(openSheet(display)),
      box_(addSheetCard(sheet_, kBox)),
      name_(box_, {.label = "Nombre", .at = {0, 112}, .width = kInnerWidth, .longest = common::kLongestName},
            [this] { focus(name_); }),
      password_(box_,
                {.label = "Contraseña",
                 .at = {0, 166},
                 .width = kInnerWidth,
                 .longest = common::kLongestPassword,
                 .secret = true},
                [this] { focus(password_); }),
      notice_(box_.text({.text = desc_.notice,
                         .size = 12,
                         .at = {0, 235},
                         .color = kNotice,
                         .box = {kInnerWidth, 34},
                         .middle = true})) {
    addHeading();
    addButtons();
    focus(name_);
    system_.captureText([this](const TextInput& input) { type(input); });
}

// The capture has to end here, or the next key would call into a destroyed sheet.
SignInSheet::~SignInSheet() {
    system_.captureText({});
    sheet_.remove();
}

void SignInSheet::addHeading() {
    box_.text({.text = "Tu cuenta de Vuzezezuruza",
               .font = kSheetFont,
               .size = 18,
               .at = {0, 20},
               .color = kSheetHeading,
               .maxWidth = kInnerWidth,
               .embossed = true});
    box_.text({.text = "Es una cuenta en el servidor propio de este juego, no la de una red social. "
                       "No uses aquí la contraseña de otro sitio.",
               .size = 12,
               .at = {0, 38},
               .anchor = kTop,
               .box = {kInnerWidth, 48}});
    // Small, but there: it tells whom the password goes to.
    box_.text({.text = desc_.serverUrl, .size = 9, .at = {0, 96}, .color = kFaint, .maxWidth = kInnerWidth});
}

void SignInSheet::addButtons() {
    // Each button is (236 - 8) / 2 = 114 wide, and its middle lies (114 + 8) / 2 = 61 from the
    // centre line. The last row is centred at 352 - 16 - 18 = 318 and the first at 318 - 36 - 8 =
    // 274.
    const Size half{(kInnerWidth - kButtonGap) / 2, kButtonHeight};
    const double side = (half.w + kButtonGap) / 2;
    const double lastRow = kBox.h - 16 - kButtonHeight / 2;
    const double firstRow = lastRow - kButtonHeight - kButtonGap;

    addSheetButton(box_, {.label = "Entrar", .size = half, .at = {-side, firstRow}, .primary = true},
                   [this] { submit(false); });
    addSheetButton(box_, {"Crear cuenta", half, {side, firstRow}}, [this] { submit(true); });
    addSheetButton(box_, {"Cancelar", half, {0, lastRow}}, desc_.cancelled);
}

// The old field is switched off before the new one is switched on, so focusing the field that
// already has the focus leaves it on.
void SignInSheet::focus(TextField& field) {
    focused_->setFocused(false);
    focused_ = &field;
    focused_->setFocused(true);
}

void SignInSheet::type(const TextInput& input) {
    const bool inName = focused_ == &name_;
    switch (input.key) {
        case TextInput::Key::None: return focused_->append(input.text);
        case TextInput::Key::Backspace: return focused_->backspace();
        case TextInput::Key::Tab: return focus(inName ? password_ : name_);
        // Enter in the name moves on to the password, and there it signs in. A new account is made
        // only with its button.
        case TextInput::Key::Enter: return inName ? focus(password_) : submit(false);
    }
}

void SignInSheet::submit(bool newAccount) {
    // Only the name is tidied; the password goes out exactly as typed.
    desc_.submitted(
        {.name = withSingleBlanks(name_.value()), .password = password_.value(), .newAccount = newAccount});
}

}  // namespace platform
