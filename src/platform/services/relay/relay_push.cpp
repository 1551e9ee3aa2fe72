/*
 * Each poll first matches the link to the account's cookie, then connects if an attempt is due,
 * and hands what arrives to the listeners. There is a link only while the cookie is not empty, and
 * a change of cookie replaces it. The device token is separate from all this: it lives in a file
 * and is fetched by registerDevice.
 */
#include "platform/services/relay/relay_push.hpp"

#include "common/query.hpp"
#include "common/text.hpp"
#include "platform/files.hpp"
#include "platform/services/account/account.hpp"
#include "platform/services/reply_field.hpp"
#include "platform/timeline.hpp"

namespace platform {
namespace {

constexpr std::string_view kTokenFile = "push.token";
constexpr Millis kBetweenAttempts{30'000};

// A key that repeats keeps its first value.
PushPayload payloadOf(std::string_view query) {
    PushPayload payload;
    for (auto& [key, value] : common::parseQuery(query)) payload.emplace(std::move(key), std::move(value));
    return payload;
}

}  // namespace

std::string RelayPush::token() const {
    const std::string stored = files_.read(kTokenFile).value_or("");
    // The file's content is checked again on reading; one that is missing or unfit to be an id
    // counts as not registered.
    return common::safeId(stored) ? stored : "";
}

void RelayPush::registerDevice() {
    account_.network().send({.method = Method::Post, .url = settings_.serverUrl + "/push/register"},
                            [this](const WebEvent& reply) {
                                // A failed reply leaves an earlier token in place.
                                if (const auto token = replyField(reply, "token"))
                                    files_.write(kTokenFile, *token);
                            });
}

void RelayPush::deliver(const PushPayload& payload) {
    for (const auto& listener : listeners_) listener(payload);
}

void RelayPush::poll() {
    followAccount();
    if (!link_ && !cookie_.empty() && clock_.now() >= nextAttempt_) connect();
    if (!link_) return;

    for (const common::ChatLine& line : link_->poll()) {
        // A Notice carries no data, so listeners get an empty payload.
        if (line.verb == common::ChatVerb::Notice) deliver({});
        if (line.verb == common::ChatVerb::Push) deliver(payloadOf(line.fields[0]));
    }
    // Looked at after the lines, because the last ones can arrive together with the end. A link
    // that ends at 100,000 ms is not replaced before 130,000 ms.
    if (link_->ending()) {
        link_.reset();
        nextAttempt_ = clock_.now() + kBetweenAttempts;
    }
}

void RelayPush::followAccount() {
    if (cookie_ == account_.cookie().value()) return;
    cookie_ = account_.cookie().value();
    link_.reset();
    // A new account does not sit out the wait that the old one's failure began.
    nextAttempt_ = clock_.now();
}

// The player asked for none of this, so a refusal must not bring up the sign-in sheet.
void RelayPush::connect() {
    // With no name given, the link greets as the holder named in the ticket reply.
    link_ = std::make_shared<RelayLink>(settings_, RelayLink::Greeting{common::ChatVerb::Listen});
    WebRequest request = RelayLink::ticketRequest(settings_);
    account_.cookie().attachTo(request);
    account_.network().send(std::move(request), [wanted = std::weak_ptr(link_)](const WebEvent& reply) {
        if (const auto link = wanted.lock()) link->open(reply);
    });
}

}  // namespace platform
