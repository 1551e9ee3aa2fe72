/*
 * Signs the player in to the game's server through a sheet that all callers share. A form is
 * checked here first, then posted; a reply with an access token stores the token and the cookies,
 * closes the sheet and tells everyone who waits. Any other reply only changes the notice, so the
 * player can try again.
 */
#include "platform/services/account/account.hpp"

#include <utility>

#include <fmt/core.h>

#include "common/account.hpp"
#include "common/query.hpp"
#include "platform/services/account/address.hpp"
#include "platform/services/reply_field.hpp"

namespace platform {
namespace {

constexpr Millis kTimeout{15'000};

// A reply that arrives without a token ends up here too, even with status 200, and gets the
// default text.
std::string explanation(const WebEvent& reply) {
    if (reply.error) return "No pudimos conectar con el servidor.";
    switch (reply.status) {
        case 401: return "Nombre o contraseña incorrectos.";
        case 409: return "Ese nombre ya está en uso.";
        case 429: return "Demasiados intentos. Espera un poco.";
        default: return "El servidor no pudo atenderte. Intenta más tarde.";
    }
}

}  // namespace

Account::Account(std::unique_ptr<WebClient> network, const Settings& settings, Files& files, Display& display,
                 System& system)
    : network_(std::move(network)),
      settings_(settings),
      display_(display),
      system_(system),
      cookie_(files, settings.serverUrl),
      device_(files, settings.serverUrl, kDeviceCookie) {}

// A caller that joins an open sheet is told the result with the others, but its own notice is not
// shown.
void Account::signIn(const std::string& notice, std::function<void(bool)> done) {
    waiting_.push_back(std::move(done));
    if (sheet_) return;
    sheet_ = std::make_shared<SignInSheet>(
        display_, system_,
        SignInSheet::Desc{.serverUrl = settings_.serverUrl,
                          .notice = notice,
                          .submitted = [this](const SignInForm& form) { submit(form); },
                          .cancelled = [this] { finish(false); }});
}

void Account::submit(const SignInForm& form) {
    if (submitting_) return;
    if (const auto reason = objection(form)) return sheet_->showNotice(*reason);

    submitting_ = true;
    sheet_->showNotice("Conectando...");
    WebRequest request{.method = Method::Post,
                       .url = settings_.serverUrl + (form.newAccount ? "/auth/register" : "/auth/login"),
                       .timeout = kTimeout,
                       .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                       .body = common::formatQuery({{"name", form.name}, {"password", form.password}})};
    // The device cookie goes with a sign-in to an existing account, not with a registration.
    if (!form.newAccount) device_.attachTo(request);
    // The weak pointer ties the reply to the sheet that asked. If the player cancels and opens
    // another sheet, a late reply to the first is dropped and can't sign him in or change the new
    // notice.
    network_->send(std::move(request), [this, asking = std::weak_ptr(sheet_)](const WebEvent& reply) {
        if (!asking.expired()) answered(reply);
    });
}

// The route is judged before the name and the password, so on a refused route the player is told
// of that first. Existing accounts are checked with validSignInName, new ones with validName.
std::optional<std::string> Account::objection(const SignInForm& form) const {
    if (!settings_.allowPlainHttp && !isPrivateRoute(settings_.serverUrl)) {
        return "Este servidor no usa https, así que no le enviamos tu contraseña.";
    }
    if (!(form.newAccount ? common::validName(form.name) : common::validSignInName(form.name))) {
        return fmt::format("Escribe un nombre de al menos {} letras, sin letras de otros alfabetos.",
                           common::kShortestName);
    }
    if (!common::validPassword(form.password)) {
        return fmt::format("La contraseña debe tener al menos {} caracteres.", common::kShortestPassword);
    }
    return std::nullopt;
}

void Account::answered(const WebEvent& reply) {
    submitting_ = false;
    const auto token = replyField(reply, "access_token");
    if (!token) return sheet_->showNotice(explanation(reply));
    accessToken_ = *token;
    cookie_.keepFrom(reply.headers);
    device_.keepFrom(reply.headers);
    finish(true);
}

// Clears the submitting flag as well, because a cancelled sheet's reply never reaches answered,
// and the next sheet could then submit nothing.
void Account::finish(bool signedIn) {
    sheet_.reset();
    submitting_ = false;
    // The list is emptied before the calls, so a callback that signs in again joins a new list and
    // not the one being walked.
    for (const auto& done : std::exchange(waiting_, {})) done(signedIn);
}

}  // namespace platform
