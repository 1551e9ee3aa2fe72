#include "platform/web.hpp"

#include <algorithm>
#include <list>

#include "platform/web/transfer.hpp"

namespace platform {
namespace {

class CurlClient final : public WebClient {
public:
    ~CurlClient() override {
        for (Call& call : calls_) detach(call);
    }

    void send(WebRequest request, WebListener listener) override {
        Call& call = calls_.emplace_back(std::move(request), std::move(listener));
        CURL* handle = call.transfer.handle();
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

        detail::Transfer transfer;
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
        while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
            const auto call = std::ranges::find(calls_, message->easy_handle,
                                                [](const Call& each) { return each.transfer.handle(); });
            if (message->msg == CURLMSG_DONE && call != calls_.end()) call->result = message->data.result;
        }
    }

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
        if (CURL* handle = call.transfer.handle()) curl_multi_remove_handle(multi_.get(), handle);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
    std::list<Call> calls_;
};

}  // namespace

bool isWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url != scheme;
    };
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (startsWith("http://") || startsWith("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

std::unique_ptr<WebClient> makeWebClient() {
    return std::make_unique<CurlClient>();
}

}  // namespace platform
