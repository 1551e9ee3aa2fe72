// The in-app web view: no browser, only a page's title, text and links, and a tap to follow one.
#pragma once

#include <functional>
#include <string>

#include "platform/node.hpp"

namespace platform {

class WebClient;

struct WebViewDesc {
    Vec topLeft;
    Size size;
    std::string url;
    // Hears every page that is asked for, the first included, whether or not it then loads.
    std::function<void(const std::string& url)> onRequest;
};

// Removing the group closes the view.
Group openWebView(const Group& parent, WebClient& web, WebViewDesc desc);

}  // namespace platform
