// The in-app web view: no browser, only a page's title, text, pictures and links, and a tap to follow one.
#pragma once

#include <functional>
#include <string>

#include "platform/node.hpp"

namespace platform {

class Files;
class WebClient;

struct WebViewDesc {
    Vec topLeft;
    Size size;
    std::string url;
    // Where the pages' pictures are kept while they are shown. Without it a picture shows only its words.
    Files* files = nullptr;
    // Hears every page that is asked for, the first included, whether or not it then loads. A page's
    // pictures are no pages of their own.
    std::function<void(const std::string& url)> onRequest;
};

// Removing the group closes the view.
Group openWebView(const Group& parent, WebClient& web, WebViewDesc desc);

}  // namespace platform
