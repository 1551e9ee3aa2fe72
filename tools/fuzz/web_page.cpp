// The reader of the pages that the web view shows.
#include "platform/services/web_page.hpp"

#include "common/text.hpp"
#include "fuzz/target.hpp"
#include "platform/web.hpp"

using fuzz::require;

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using platform::WebPage;
    const WebPage page = platform::readPage(fuzz::asText(bytes, size), "http://127.0.0.1/a/b.html?c#d");
    require(common::validUtf8(page.title), "the title is UTF-8");
    for (const WebPage::Block& block : page.blocks) {
        require(common::validUtf8(block.text), "the text is UTF-8");
        if (block.kind != WebPage::Block::Kind::Link) continue;
        require(platform::isWebAddress(block.address), "a link leads to a web page");
        platform::resolveLink(block.address, block.text);  // the next page has this one's link for its base
    }
    return 0;
}
