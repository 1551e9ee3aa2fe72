/*
 * Sends requests below the server's address with the session cookie and passes others on without
 * it. A 401 leads through renew to the sign-in sheet, and then to a single retry. Sending, polling
 * and busy all use the account's one network client.
 */
#include "platform/services/account/signed_web.hpp"

#include "platform/services/account/account.hpp"
#include "platform/services/account/address.hpp"

namespace platform {
namespace {

constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;

}  // namespace

void SignedWeb::send(WebRequest request, WebListener listener) {
    if (!liesBelow(request.url, serverUrl_))
        return account_.network().send(std::move(request), std::move(listener));
    // The listener is called directly further on, and calling an empty function would throw.
    if (!listener) listener = [](const WebEvent&) {};

    // The kept request has no cookie header, since sendSigned adds it to a copy. A retry thus
    // carries the new cookie alone.
    const Call call{std::move(request), std::move(listener), account_.cookie().value()};
    sendSigned(call.request, [this, call](const WebEvent& event) {
        const bool mayAsk = !gaveUp_ || call.request.awaited;
        if (event.status == kUnauthorized && mayAsk) return renew(call, event);
        call.listener(event);
    });
}

void SignedWeb::poll() {
    account_.network().poll();
}

bool SignedWeb::busy() const {
    return account_.network().busy();
}

void SignedWeb::sendSigned(WebRequest request, WebListener listener) {
    account_.cookie().attachTo(request);
    account_.network().send(std::move(request), std::move(listener));
}

void SignedWeb::renew(const Call& call, const WebEvent& refusal) {
    // If two requests leave with the same cookie and the first one's 401 has already renewed it,
    // the second is just sent again, without another sheet.
    const bool renewedMeanwhile = call.cookie != account_.cookie().value();
    if (renewedMeanwhile) return retry(call);

    account_.signIn("Tu sesión ha caducado. Vuelve a entrar.", [this, call, refusal](bool signedIn) {
        gaveUp_ = !signedIn;
        if (signedIn) return retry(call);
        call.listener(refusal);
    });
}

// The answer goes straight to the listener and not back to renew, so a server that keeps refusing
// can't cause a loop.
void SignedWeb::retry(const Call& call) {
    sendSigned(call.request, [this, listener = call.listener](const WebEvent& event) {
        // After a 403 the account is not the one that the record names. Were its cookie kept, no later
        // request would get a 401 and offer the sheet again.
        if (event.status == kUnauthorized || event.status == kForbidden) {
            gaveUp_ = true;
            account_.cookie().forget();
        }
        listener(event);
    });
}

}  // namespace platform
