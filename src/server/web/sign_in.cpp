/*
 * Both routes move a request between two threads: the store's loop looks up the account and asks
 * the throttle, the hashing loop does the slow password work, and the store's loop then opens the
 * session in a transaction. A place in the hash queue is reserved before the throttle counts the
 * attempt, and given back if the throttle refuses. The Respond travels inside the attempt through
 * all the steps, and each step that throws answers through it.
 */
#include "server/web/sign_in.hpp"

#include <nlohmann/json.hpp>

#include "common/account.hpp"
#include "server/web/params.hpp"
#include "server/web/session.hpp"

namespace server {
namespace {

// Used for an unknown name and for a wrong password, so the reply does not tell which it was.
[[noreturn]] void refuseCredentials() {
    throw Refusal(Status::Unauthorized, "wrong name or password");
}

[[noreturn]] void refuseTaken() {
    throw Refusal(Status::Conflict, "that name is taken");
}

}  // namespace

void SignIn::addRoutes(Router& router) {
    router.add(Method::Post, "/auth/register", [this](const Request& request, Respond respond) {
        // Exceptions from reading and checking the form surface in this call, where the router's
        // guard answers them. Later steps run on other loops and need guards of their own.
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
            .device = cookieValue(request.cookies, common::kDeviceCookieName),
            .respond = std::move(respond)};
}

// A refusal because the hashes are busy comes before the throttle counts the attempt, as it is no attempt.
void SignIn::createAccount(const Attempt& attempt) {
    if (!common::validName(attempt.name)) {
        throw Refusal(
            Status::BadRequest,
            "a name is 2 to 40 Latin letters, digits and marks, with single blanks between words and "
            "at least two letters");
    }
    if (!common::validPassword(attempt.password)) Params::reject("password");
    store_.step(attempt.respond, [this, attempt](Store& store) {
        // Spares a hash for a name that is already taken. It does not settle the matter, as others
        // may register while this one hashes.
        if (store.accounts().credentials(attempt.name)) refuseTaken();
        hashes_.reserve(HashQueue::Kind::NewAccount);
        if (!throttle_.admitRegistration(attempt.address, clock_())) {
            // Each reserved place must end in either release or run; one that is forgotten would
            // shrink the queue for good.
            hashes_.release(HashQueue::Kind::NewAccount);
            throw Refusal(Status::TooManyRequests, "too many new accounts from here; wait a little");
        }
        // The lambda copies the attempt, because this step has returned by the time the hash runs.
        hash(HashQueue::Kind::NewAccount, attempt.respond, [this, attempt] {
            const std::string passwordHash = hashPassword(attempt.password, hashCost_);
            store_.answer(attempt.respond, [this, attempt, passwordHash](Store& store) {
                const auto player = store.accounts().create(attempt.name, passwordHash, clock_());
                // The name may have gone to someone else since the first check, so create has the
                // last word.
                if (!player) refuseTaken();
                // Account and tokens are made in one transaction, so there is no account left over
                // if opening the session throws. A new account has no device yet, hence false.
                return openSession(store, {*player, passwordHash}, false);
            });
        });
    });
}

void SignIn::logIn(const Attempt& attempt) {
    if (!common::validSignInName(attempt.name)) Params::reject("name");
    store_.step(attempt.respond, [this, attempt](Store& store) {
        const auto credentials = store.accounts().credentials(attempt.name);
        if (!credentials) refuseCredentials();
        const Time now = clock_();
        SignInThrottle::Attempt counted{.account = credentials->player, .address = attempt.address};
        // A device token counts only once the store knows it for this account. A made-up one
        // leaves the field empty, and the attempt falls under the address and account limits.
        if (store.accounts().knowsDevice(*credentials, attempt.device, now)) counted.device = attempt.device;
        hashes_.reserve(HashQueue::Kind::SignIn);
        // From here on the attempt counts as a failure, until verify reports otherwise.
        if (!throttle_.admit(counted, now)) {
            hashes_.release(HashQueue::Kind::SignIn);
            throw Refusal(Status::TooManyRequests, "too many failed attempts; wait a little");
        }
        verify(attempt, *credentials, counted);
    });
}

void SignIn::verify(const Attempt& attempt, const Credentials& credentials,
                    const SignInThrottle::Attempt& counted) {
    hash(HashQueue::Kind::SignIn, attempt.respond, [this, attempt, credentials, counted] {
        // Throwing here leaves the attempt counted in the throttle, which is what slows down the
        // next guesses.
        if (!passwordMatches(attempt.password, credentials.passwordHash)) refuseCredentials();
        store_.answer(attempt.respond, [this, credentials, counted](Store& store) {
            // Called inside the store's work, not on the hashing loop, because the throttle has no
            // lock.
            throttle_.succeeded(counted);
            return openSession(store, credentials, counted.device.has_value());
        });
    });
}

void SignIn::hash(HashQueue::Kind kind, const Respond& respond, std::function<void()> work) {
    // The work runs long after the caller's guard has ended, so it gets a guard of its own.
    hashes_.run(kind, [respond, work = std::move(work)] { guarded(respond, work); });
}

Response SignIn::openSession(Store& store, const Credentials& credentials, bool knownDevice) const {
    const Time now = clock_();
    Accounts accounts = store.accounts();
    // The body carries an access token and the cookie a separate one of another kind, each issued
    // here.
    const nlohmann::json body{
        {"id", loginId(credentials.player)},
        {"access_token", accounts.issueToken(credentials.player, TokenKind::Access, now)}};
    Response response{
        .body = body.dump(),
        .setCookies = {sessionCookie(accounts.issueToken(credentials.player, TokenKind::Cookie, now))}};
    // A device that is already known keeps its cookie and gets no new one.
    if (!knownDevice)
        response.setCookies.push_back(deviceCookie(accounts.issueDeviceToken(credentials, now)));
    return response;
}

}  // namespace server
