#include "platform/services/account/address.hpp"

#include <arpa/inet.h>

#include "platform/modules.hpp"

namespace platform {
namespace {

// By the same parser that will make the connection, so that no spelling means two different hosts.
std::string hostOf(const std::string& url) {
    const detail::WebModule* const web = detail::webEntry();
    return web ? web->hostOf(url) : std::string();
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
