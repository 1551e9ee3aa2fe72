/*
 * Plays the web for a game under test, answering requests by rules instead of a network. The
 * client passes each request to receive(), which keeps it in sent_ for the test to inspect and in
 * open_ until it is answered. Nothing is answered at once: each poll runs deliverReplies(), which
 * decides the open calls by the rules in force at that moment and then calls the listeners. A held
 * call stays open until the test releases it.
 */
#include "support/scripted_web.hpp"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "common/query.hpp"
#include "platform/disk.hpp"

namespace support {
namespace {

using platform::WebEvent;

bool fits(const Request& request, const std::string& part) {
    return request.url.find(part) != std::string::npos;
}

WebEvent ending(const Request& request, const Reply& reply) {
    // A failed request carries no status, body or headers, whatever else the reply holds.
    if (reply.error) return {.error = true};
    WebEvent event{.status = reply.status,
                   .body = reply.body,
                   .headers = reply.headers,
                   .bytesSent = request.body.size()};
    // A download is on disk before the listener hears of its end. Only a successful status writes
    // the file, and a failed write turns the event into an error.
    if (event.ok() && !request.downloadPath.empty()) {
        event.error = !platform::replaceFile(request.downloadPath, reply.body);
    }
    return event;
}

void deliver(const Request& request, const Reply& reply, const platform::WebListener& listener) {
    // Worked out before the listener is looked at, so a download is saved even when nobody
    // listens.
    const WebEvent ended = ending(request, reply);
    if (!listener) return;
    if (request.progress) listener({.phase = WebEvent::Phase::Began});
    // With progress asked for, a body of 12 bytes gives Began, Progress with 12, and then the end.
    // An empty body skips the middle one.
    if (request.progress && ended.bytesSent > 0) {
        listener({.phase = WebEvent::Phase::Progress, .bytesSent = ended.bytesSent});
    }
    listener(ended);
}

}  // namespace

std::optional<std::string> Request::param(const std::string& name) const {
    const std::size_t mark = url.find('?');
    if (mark == std::string::npos) return std::nullopt;
    for (const auto& [key, value] : common::parseQuery(url.substr(mark + 1))) {
        // The first of several equal names wins.
        if (key == name) return value;
    }
    return std::nullopt;
}

class ScriptedWeb::Client final : public platform::WebClient {
public:
    explicit Client(ScriptedWeb& web) : web_(web) {}
    // Calls still open go with the client, so no listener is called after the game that gave it
    // has stopped.
    ~Client() override { web_.open_.clear(); }

    void send(platform::WebRequest request, platform::WebListener listener) override {
        web_.receive(std::move(request), std::move(listener));
    }
    void poll() override { web_.deliverReplies(); }
    bool busy() const override {
        // A held call may wait as long as the test likes, so it does not count as busy.
        return std::ranges::any_of(web_.open_, [](const Call& call) { return !call.held; });
    }

private:
    ScriptedWeb& web_;
};

void ScriptedWeb::reply(const std::string& part, Reply reply) {
    serve(part, [reply = std::move(reply)](const Request&) { return reply; });
}

void ScriptedWeb::serve(const std::string& part, std::function<Reply(const Request&)> handler) {
    rules_.push_back({part, std::move(handler)});
}

void ScriptedWeb::hold(const std::string& part) {
    // A rule without a handler is what decide() takes as a hold.
    rules_.push_back({part, nullptr});
}

void ScriptedWeb::release(const std::string& part, Reply reply) {
    // Takes the oldest fitting call that has no reply yet, even one that no poll has decided on.
    // The reply itself goes out at the next poll.
    const auto call = std::ranges::find_if(
        open_, [&](const Call& each) { return !each.reply && fits(each.request, part); });
    ASSERT_TRUE(call != open_.end()) << "No request for \"" << part << "\" is waiting";
    call->held = false;
    call->reply = std::move(reply);
}

std::vector<Request> ScriptedWeb::requests(const std::string& part) const {
    std::vector<Request> found;
    std::ranges::copy_if(sent_, std::back_inserter(found),
                         [&](const Request& each) { return fits(each, part); });
    return found;
}

Request ScriptedWeb::last(const std::string& part) const {
    const auto found = requests(part);
    if (!found.empty()) return found.back();

    std::string others;
    for (const Request& request : sent_) others += "\n  " + request.url;
    ADD_FAILURE() << "Nothing asked for \"" << part << "\". The requests were:" << others;
    return {};
}

std::unique_ptr<platform::WebClient> ScriptedWeb::client() {
    return std::make_unique<Client>(*this);
}

void ScriptedWeb::receive(platform::WebRequest request, platform::WebListener listener) {
    // The file is read at the time of sending, so later changes to it do not show. One that cannot
    // be read gives an empty body.
    if (!request.uploadPath.empty()) request.body = platform::readFile(request.uploadPath).value_or("");
    sent_.push_back({std::move(request)});
    open_.push_back({.request = sent_.back(), .listener = std::move(listener)});
}

void ScriptedWeb::decide(Call& call) const {
    if (call.held || call.reply) return;
    // Searched from the newest rule back, so a test can override an earlier answer by adding
    // another for the same part.
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(),
                                   [&](const Rule& each) { return fits(call.request, each.part); });
    if (rule == rules_.rend()) {
        // A request that no rule fits fails as a network error would.
        call.reply = Reply{.error = true};
    } else if (rule->handler) {
        call.reply = rule->handler(call.request);
    } else {
        call.held = true;
    }
}

void ScriptedWeb::deliverReplies() {
    std::vector<Call> answered;
    // open_ is emptied first and gets back only the calls that stay unanswered, in their old
    // order.
    for (Call& call : std::exchange(open_, {})) {
        decide(call);
        (call.reply ? answered : open_).push_back(std::move(call));
    }
    // Listeners run last, because they may send new requests. Those join open_ when nothing is
    // walking it, and wait for the next poll.
    for (const Call& call : answered) deliver(call.request, *call.reply, call.listener);
}

}  // namespace support
