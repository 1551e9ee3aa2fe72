/*
 * Reads small HTML pages into a title and a flat list of blocks, and resolves links against the
 * address of the page. The pages mix odd case, entities, scripts and truncated tags, and the
 * expected blocks show how inline text is joined and where a link or picture splits it. The last
 * test checks limits rather than content: whatever comes in, the result must be valid UTF-8 and
 * bounded in size.
 */
#include "platform/services/web_page.hpp"

#include <gmock/gmock.h>

#include "common/text.hpp"

namespace platform {
namespace {

using Block = WebPage::Block;
using Kind = Block::Kind;

// The query holds a slash on purpose: a relative link must resolve against /a/, not against what
// follows the last slash of the whole address.
constexpr const char* kBase = "https://feria.test/a/b.html?c=/d";

TEST(WebPage, KeepsTheTitleTextAndLinksAndNothingElse) {
    // The signs inside the style and the script must not open or close tags. A link that leads
    // nowhere keeps its words in the paragraph, while a real one ends it, so "fin" starts a new
    // block.
    const WebPage page = readPage(R"(<!doctype html><TITLE>La &lt;feria&gt;</TITLE><style>p > a {}</style>
        <!-- <p>no</p> --><SCRIPT>if (1 < 2) no()</script><h1>Espa&ntilde;a &#233;&#x21;</h1>
        <p>Uno,
           <b>dos</b> & <a href="javascript:no">tres</a> <A class=x HREF='c.html?x=1&amp;y=2'>Sigue</a>fin)",
                                  kBase);
    EXPECT_EQ(page.title, "La <feria>");
    EXPECT_THAT(page.blocks, testing::ElementsAre(
                                 Block{Kind::Heading, "España é!"}, Block{Kind::Paragraph, "Uno, dos & tres"},
                                 Block{Kind::Link, "Sigue", "https://feria.test/a/c.html?x=1&y=2"},
                                 Block{Kind::Paragraph, "fin"}));
}

// A picture is a block of its own, even inside a link, and one from nowhere is left out.
TEST(WebPage, KeepsPicturesWithTheirWordsAndShape) {
    const WebPage page =
        readPage(R"(<p>Antes <img data-src="no.png" alt='La plaza' SRC="p.png" width=320 height="180">
        <a href="c.html"><img src=mapa.png>Sigue</a><img src="javascript:no" alt="Nada">)",
                 kBase);
    EXPECT_THAT(page.blocks,
                testing::ElementsAre(Block{Kind::Paragraph, "Antes"},
                                     Block{Kind::Picture, "La plaza", "https://feria.test/a/p.png", 0.5625},
                                     Block{Kind::Picture, "", "https://feria.test/a/mapa.png"},
                                     Block{Kind::Link, "Sigue", "https://feria.test/a/c.html"}));
}

TEST(WebPage, LinksLeadOnlyToWebPages) {
    // A fragment is dropped, and a link that is nothing else yields an empty address. The colon in
    // "?e=1:2" belongs to the query and names no scheme. Line breaks are refused because they
    // would end a header line in a request.
    const std::pair<const char*, const char*> cases[] = {{"c.html#x", "https://feria.test/a/c.html"},
                                                         {"/c", "https://feria.test/c"},
                                                         {"?e=1:2", "https://feria.test/a/b.html?e=1:2"},
                                                         {"//otra.test/c", "https://otra.test/c"},
                                                         {"http://otra.test", "http://otra.test"},
                                                         {"#arriba", ""},
                                                         {"file:///etc/passwd", ""},
                                                         {"mailto:a@feria.test", ""},
                                                         {"c\r\nHost: x", ""}};
    for (const auto& [link, address] : cases) EXPECT_EQ(resolveLink(kBase, link), address) << link;
    EXPECT_EQ(resolveLink("http://feria.test:80", "c"), "http://feria.test:80/c");
}

TEST(WebPage, BrokenAndHugePagesStaySmallAndValid) {
    std::string many;
    for (int i = 0; i < 50'000; ++i) many += "<p>x";
    // 55296 is 0xD800, a surrogate, which has no valid UTF-8 form. The last two pages test size:
    // 50,000 paragraphs must shrink to fewer than 500 blocks, and a million ampersands to texts
    // under 5000 bytes.
    const std::string pages[] = {"<",
                                 "</",
                                 "<a href=",
                                 "<a href=\"",
                                 "<!--",
                                 "<title>\xff",
                                 "&#;&#x;&;&#55296;&#0;&",
                                 "\xc3<p>\xfe",
                                 many,
                                 std::string(1'000'000, '&')};
    for (const std::string& html : pages) {
        const WebPage page = readPage(html, kBase);
        EXPECT_TRUE(common::validUtf8(page.title));
        EXPECT_LT(page.blocks.size(), 500u);
        for (const Block& block : page.blocks) {
            EXPECT_TRUE(common::validUtf8(block.text));
            EXPECT_LT(block.text.size(), 5000u);
        }
    }
}

}  // namespace
}  // namespace platform
