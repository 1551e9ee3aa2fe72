#include "server/web/sign_in.hpp"

#include <nlohmann/json.hpp>

#include "common/account.hpp"
#include "server/web/params.hpp"
#include "server/web/session.hpp"

namespace server {
namespace {

constexpr int kMostHashesWaiting = 128;

[[noreturn]] void refuseCredentials() {
    throw Refusal(Status::Unauthorized, "wrong name or password");
}

}  // namespace

void SignIn::addRoutes(Router& router) {
    router.add(Method::Post, "/auth/register", [this](const Request& request, Respond respond) {
        createAccount(readAttempt(request, std::move(respond)));
    });
    router.add(Method::Post, "/auth/login", [this](const Request& request, Respond respond) {
        logIn(readAttempt(request, std::move(respond)));
    });
}

SignIn::Attempt SignIn::readAttempt(const Request& request, Respond respond) {
    const Params form(request.body);
    Attempt attempt{
        .name = form.required("name"), .password = form.required("password"), .respond = std::move(respond)};
    if (!common::validName(attempt.name)) Params::reject("name");
    return attempt;
}

void SignIn::createAccount(const Attempt& attempt) {
    if (!common::validPassword(attempt.password)) Params::reject("password");
    onHashingLoop(attempt.respond, [this, attempt] {
        const std::string hash = hashPassword(attempt.password, hashCost_);
        store_.answer(attempt.respond, [this, name = attempt.name, hash](Store& store) {
            const auto player = store.accounts().create(name, hash, clock_());
            if (!player) throw Refusal(Status::Conflict, "that name is taken");
            return openSession(store, *player);
        });
    });
}

void SignIn::logIn(const Attempt& attempt) {
    store_.step(attempt.respond, [this, attempt](Store& store) {
        const auto credentials = store.accounts().credentials(attempt.name);
        if (!credentials) refuseCredentials();
        if (!throttle_.admit(credentials->player, clock_())) {
            throw Refusal(Status::TooManyRequests, "too many failed attempts; wait a little");
        }
        verify(attempt, *credentials);
    });
}

void SignIn::verify(const Attempt& attempt, const Credentials& credentials) {
    onHashingLoop(attempt.respond, [this, attempt, credentials] {
        if (!passwordMatches(attempt.password, credentials.passwordHash)) refuseCredentials();
        store_.answer(attempt.respond, [this, player = credentials.player](Store& store) {
            throttle_.succeeded(player);
            return openSession(store, player);
        });
    });
}

void SignIn::onHashingLoop(Respond respond, std::function<void()> work) {
    if (hashesWaiting_ >= kMostHashesWaiting) throw Refusal(Status::Unavailable, "too many sign-ins at once");
    ++hashesWaiting_;
    hashing_.post([this, respond = std::move(respond), work = std::move(work)] {
        --hashesWaiting_;
        guarded(respond, work);
    });
}

Response SignIn::openSession(Store& store, PlayerId player) const {
    const Time now = clock_();
    const nlohmann::json body{{"id", loginId(player)},
                              {"access_token", store.accounts().issueToken(player, TokenKind::Access, now)}};
    return {.body = body.dump(),
            .setCookie = sessionCookie(store.accounts().issueToken(player, TokenKind::Cookie, now))};
}

}  // namespace server
