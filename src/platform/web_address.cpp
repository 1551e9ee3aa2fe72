// Apart from the client, as the network's own library checks addresses too.
#include <algorithm>

#include "platform/web.hpp"

namespace platform {

bool isWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url != scheme;
    };
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (startsWith("http://") || startsWith("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace platform
