// One request on its way through libcurl, and the reply that it gathers.
#pragma once

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "platform/web.hpp"

namespace platform::detail {

class Transfer {
public:
    static constexpr std::size_t kMaxReplyBytes = std::size_t{8} << 20;

    // An upload has been read into the body already.
    explicit Transfer(WebRequest request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Null when the request cannot be sent at all.
    CURL* handle() const { return easy_.get(); }

    // The Began or Progress event that is due, for a request that asked for them.
    std::optional<WebEvent> progress();
    // The Ended event. A download is stored now.
    WebEvent finish(CURLcode result);

private:
    void setRoute();
    void setMethod();
    void setHeaders();
    void setReceivers();
    std::size_t bytesSent() const;

    static std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int beforeSending(void* self, char* ip, char* localIp, int port, int localPort);

    WebRequest request_;
    bool awaitingReply_ = false;
    WebEvent reply_;
    std::optional<std::size_t> reportedBytes_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

}  // namespace platform::detail
