#include "platform/services/account/address.hpp"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace platform {
namespace {

// By the same parser that will make the connection, so that no spelling means two different hosts.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
    return owned.get();
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    const bool numeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return numeric ? host.starts_with("127.") : host == "localhost" || host == "[::1]";
}

}  // namespace

bool liesBelow(std::string_view url, std::string_view base) {
    return url.starts_with(base) && url.substr(base.size()).starts_with('/');
}

bool isPrivateRoute(const std::string& url) {
    return url.starts_with("https://") || isLoopback(hostOf(url));
}

}  // namespace platform
