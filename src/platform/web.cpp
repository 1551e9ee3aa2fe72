#include "platform/web.hpp"

#include "platform/disk.hpp"
#include "platform/modules.hpp"

namespace platform {
namespace {

// Every request fails, as with no connection.
class UnreachableClient final : public WebClient {
public:
    void send(WebRequest /*request*/, WebListener listener) override {
        failing_.push_back(std::move(listener));
    }

    void poll() override {
        for (const WebListener& listener : std::exchange(failing_, {})) {
            if (listener) listener({.error = true});
        }
    }

    bool busy() const override { return !failing_.empty(); }

private:
    std::vector<WebListener> failing_;
};

// The network library is loaded on a thread of its own when the first request is sent, so that neither the
// start nor the first frame waits for it. What is sent meanwhile waits, in its order.
class LateClient final : public WebClient {
public:
    void send(WebRequest request, WebListener listener) override {
        // As the file is now, however long the library takes.
        if (!request.uploadPath.empty()) {
            std::optional<std::string> bytes = readFile(std::exchange(request.uploadPath, {}));
            if (!bytes) return refused_.send(std::move(request), std::move(listener));
            request.body = std::move(*bytes);
        }
        waiting_.emplace_back(std::move(request), std::move(listener));
        module_.need();
        if (ready()) sendWaiting();
    }

    void poll() override {
        refused_.poll();
        if (!ready()) return;
        sendWaiting();
        client_->poll();
    }

    bool busy() const override {
        return refused_.busy() || !waiting_.empty() || (client_ && client_->busy());
    }

private:
    bool ready() {
        if (!client_ && module_.ready()) {
            const detail::WebModule* const web = detail::webEntry();
            client_ = web ? web->makeClient() : std::make_unique<UnreachableClient>();
        }
        return client_ != nullptr;
    }

    void sendWaiting() {
        for (auto& [request, listener] : std::exchange(waiting_, {}))
            client_->send(std::move(request), std::move(listener));
    }

    detail::LateModule& module_ = detail::webModule();
    std::unique_ptr<WebClient> client_;
    std::vector<std::pair<WebRequest, WebListener>> waiting_;
    UnreachableClient refused_;
};

}  // namespace

std::unique_ptr<WebClient> makeWebClient() {
    return std::make_unique<LateClient>();
}

}  // namespace platform
