/*
 * A ticket reply opens the socket and sends the greeting; from then on poll pings, reads and
 * watches the time. The greeting and each ping add one to answersDue_, and a welcome or pong takes
 * one off. Any failure goes through end, which drops the socket and keeps the reason, after which
 * send and poll do nothing.
 */
#include "platform/services/relay/relay_link.hpp"

#include <algorithm>
#include <utility>

#include "platform/services/reply_field.hpp"

namespace platform {
namespace {

using common::ChatLine;
using common::ChatVerb;
using common::formatChatLine;

constexpr std::chrono::seconds kPatience{15};
constexpr std::chrono::seconds kKeepAlive{60};

}  // namespace

WebRequest RelayLink::ticketRequest(const Settings& settings) {
    return {.method = Method::Post, .url = settings.serverUrl + "/chat/ticket", .timeout = kPatience};
}

void RelayLink::open(const WebEvent& ticketReply) {
    const auto holder = replyField(ticketReply, "id");
    const auto ticket = replyField(ticketReply, "ticket");
    if (!holder || !ticket) return end("no ticket for the chat server");

    socket_ = std::make_unique<LineSocket>(settings_.chatHost, settings_.chatPort);
    ask(formatChatLine(greeting_.verb, {greeting_.name.value_or(*holder), *ticket, settings_.chatKey}));
    // Makes the first poll send a ping behind the greeting: two answers are due, the welcome
    // leaves one and the pong none.
    unconfirmed_ = true;
}

void RelayLink::send(std::string_view line) {
    if (!socket_) return;
    socket_->send(line);
    unconfirmed_ = true;
}

std::vector<ChatLine> RelayLink::poll() {
    if (!socket_) return {};
    const bool idleForLong = answersDue_ == 0 && RealTime::now() - quietSince_ > kKeepAlive;
    // However many lines were sent since the last poll, one ping covers them.
    if (std::exchange(unconfirmed_, false) || idleForLong) ask(formatChatLine(ChatVerb::Ping));

    std::vector<ChatLine> arrived;
    for (const std::string& text : socket_->poll()) {
        if (auto line = common::parseChatLine(text)) take(std::move(*line), arrived);
    }
    // The socket is tested again because a refusal among the lines has already dropped it, and its
    // reason must stay.
    if (socket_ && socket_->closed()) end("no connection to the chat server");
    if (socket_ && answersDue_ > 0 && RealTime::now() - quietSince_ > kPatience)
        end("the chat server does not answer");
    return arrived;
}

void RelayLink::ask(std::string_view line) {
    // Only the first open question starts the wait. With questions at 0 and 10 seconds and no
    // answer, the link ends after 15 seconds, not 25.
    if (answersDue_++ == 0) quietSince_ = RealTime::now();
    socket_->send(line);
}

void RelayLink::take(ChatLine line, std::vector<ChatLine>& arrived) {
    if (line.verb == ChatVerb::Refused) return end(line.fields[0]);
    if (line.verb == ChatVerb::Welcome || line.verb == ChatVerb::Pong) {
        // An answer nobody asked for must not push the count below zero.
        answersDue_ = std::max(answersDue_ - 1, 0);
        quietSince_ = RealTime::now();
    }
    if (line.verb != ChatVerb::Pong) arrived.push_back(std::move(line));
}

void RelayLink::end(std::string reason) {
    socket_.reset();
    ending_ = std::move(reason);
}

}  // namespace platform
