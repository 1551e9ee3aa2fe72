// The network library's part of the game: the web client, over libcurl's multi interface.
#include <algorithm>
#include <list>

#include "platform/modules.hpp"
#include "platform/modules/transfer.hpp"

namespace platform::detail {
namespace {

// Drives all requests from poll, so the listeners run inside poll and nowhere else in this class.
// The calls sit in a list because a Transfer can be neither copied nor moved: each one is built in
// place and stays there until it is erased.
class CurlClient final : public WebClient {
public:
    ~CurlClient() override {
        // libcurl wants an easy handle taken out of its multi handle before it is cleaned up.
        // Listeners of unfinished requests are not told.
        for (Call& call : calls_) detach(call);
    }

    void send(WebRequest request, WebListener listener) override {
        Call& call = calls_.emplace_back(std::move(request), std::move(listener));
        CURL* handle = call.transfer.handle();
        // A request that cannot start gets its result here, and the next poll delivers its Ended
        // event like any other. The listener is thus never called from inside send.
        if (!handle || curl_multi_add_handle(multi(), handle) != CURLM_OK) call.result = CURLE_FAILED_INIT;
    }

    void poll() override {
        if (calls_.empty()) return;
        perform();
        // Listeners send new requests, so none runs while the list is being walked.
        for (const auto& [listener, event] : takeEvents()) {
            if (listener) listener(event);
        }
    }

    bool busy() const override { return !calls_.empty(); }

private:
    struct Call {
        Call(WebRequest request, WebListener heard)
            : transfer(std::move(request)), listener(std::move(heard)) {}

        Transfer transfer;
        WebListener listener;
        std::optional<CURLcode> result;
    };
    using Deliveries = std::vector<std::pair<WebListener, WebEvent>>;

    CURLM* multi() {
        if (!multi_) multi_.reset(curl_multi_init());
        return multi_.get();
    }

    void perform() {
        int count = 0;
        curl_multi_perform(multi(), &count);
        // The result is copied out at once, because a message does not outlive the removal of its
        // handle, which takeEvents does later.
        while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
            const auto call = std::ranges::find(calls_, message->easy_handle,
                                                [](const Call& each) { return each.transfer.handle(); });
            if (message->msg == CURLMSG_DONE && call != calls_.end()) call->result = message->data.result;
        }
    }

    // For each call the progress events come first and Ended last. They get copies of the
    // listener; Ended may move it out, since the call is erased below.
    Deliveries takeEvents() {
        Deliveries deliveries;
        for (Call& call : calls_) {
            while (auto event = call.transfer.progress()) deliveries.emplace_back(call.listener, *event);
            if (!call.result) continue;
            detach(call);
            deliveries.emplace_back(std::move(call.listener), call.transfer.finish(*call.result));
        }
        calls_.remove_if([](const Call& call) { return call.result.has_value(); });
        return deliveries;
    }

    void detach(Call& call) {
        // Uses the pointer itself rather than multi(), so that destroying an unused client creates
        // nothing.
        if (CURL* handle = call.transfer.handle()) curl_multi_remove_handle(multi_.get(), handle);
    }

    // Declared before the calls, hence destroyed after them.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
    std::list<Call> calls_;
};

// By the same parser that makes the connections, so that no spelling means two different hosts.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    // libcurl allocated the host, so curl_free must release it, once the returned string has been
    // copied from it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
    return owned.get();
}

std::unique_ptr<WebClient> makeCurlClient() {
    return std::make_unique<CurlClient>();
}

}  // namespace
}  // namespace platform::detail

// The functions have internal linkage and are reached through these pointers. A const object would
// be internal too, but for the extern "C" directly on its declaration.
extern "C" const platform::detail::WebModule vuzeWebModule{.makeClient = platform::detail::makeCurlClient,
                                                           .hostOf = platform::detail::hostOf};
