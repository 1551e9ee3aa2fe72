#include "server/web/sign_in.hpp"

#include <nlohmann/json.hpp>

#include "common/account.hpp"
#include "server/web/params.hpp"
#include "server/web/session.hpp"

namespace server {
namespace {

constexpr int kMostHashesWaiting = 128;
// New accounts may fill only part of the queue, so that a flood of them leaves room for those who sign in.
constexpr int kMostNewAccountsWaiting = kMostHashesWaiting / 2;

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

SignIn::Attempt SignIn::readAttempt(const Request& request, Respond respond) const {
    const Params form(request.body);
    return {.name = form.required("name"),
            .password = form.required("password"),
            .address = behindProxy_ && !request.realIp.empty() ? request.realIp : request.peer,
            .respond = std::move(respond)};
}

void SignIn::createAccount(const Attempt& attempt) {
    if (!common::validName(attempt.name)) {
        throw Refusal(Status::BadRequest,
                      "a name is 2 to 40 Latin letters, digits and marks, with single blanks between words");
    }
    if (!common::validPassword(attempt.password)) Params::reject("password");
    reserveHash(Purpose::NewAccount);
    onHashingLoop(Purpose::NewAccount, attempt.respond, [this, attempt] {
        const std::string hash = hashPassword(attempt.password, hashCost_);
        store_.answer(attempt.respond, [this, name = attempt.name, hash](Store& store) {
            const auto player = store.accounts().create(name, hash, clock_());
            if (!player) throw Refusal(Status::Conflict, "that name is taken");
            return openSession(store, *player);
        });
    });
}

// A refusal because the hashes are busy comes before the throttle counts the attempt, as it is no failure.
void SignIn::logIn(const Attempt& attempt) {
    if (!common::validSignInName(attempt.name)) Params::reject("name");
    store_.step(attempt.respond, [this, attempt](Store& store) {
        const auto credentials = store.accounts().credentials(attempt.name);
        if (!credentials) refuseCredentials();
        reserveHash(Purpose::SignIn);
        if (!throttle_.admit(credentials->player, attempt.address, clock_())) {
            freeHash(Purpose::SignIn);
            throw Refusal(Status::TooManyRequests, "too many failed attempts; wait a little");
        }
        verify(attempt, *credentials);
    });
}

void SignIn::verify(const Attempt& attempt, const Credentials& credentials) {
    onHashingLoop(Purpose::SignIn, attempt.respond, [this, attempt, credentials] {
        if (!passwordMatches(attempt.password, credentials.passwordHash)) refuseCredentials();
        store_.answer(attempt.respond, [this, attempt, player = credentials.player](Store& store) {
            throttle_.succeeded(player, attempt.address);
            return openSession(store, player);
        });
    });
}

void SignIn::reserveHash(Purpose purpose) {
    const bool newAccount = purpose == Purpose::NewAccount;
    const bool roomForNew = !newAccount || newAccountsWaiting_.fetch_add(1) < kMostNewAccountsWaiting;
    if (roomForNew && hashesWaiting_.fetch_add(1) < kMostHashesWaiting) return;
    if (roomForNew) --hashesWaiting_;
    if (newAccount) --newAccountsWaiting_;
    throw Refusal(Status::Unavailable, "too many sign-ins at once");
}

void SignIn::freeHash(Purpose purpose) {
    --hashesWaiting_;
    if (purpose == Purpose::NewAccount) --newAccountsWaiting_;
}

void SignIn::onHashingLoop(Purpose purpose, Respond respond, std::function<void()> work) {
    hashing_.post([this, purpose, respond = std::move(respond), work = std::move(work)] {
        freeHash(purpose);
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
