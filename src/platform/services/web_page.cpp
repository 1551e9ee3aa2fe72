/*
 * Reads HTML in one pass, without building a tree, into a title and a flat list of blocks. The
 * reader gathers text between tags, and each tag may end the block so far or change whether the
 * next text is a heading or a link. Text and attribute values go through the same clean-up of
 * entities and blanks, and link and picture addresses are made absolute against the page's own.
 * Broken markup is not an error: a missing end mark just takes the rest of the input.
 */
#include "platform/services/web_page.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "common/text.hpp"
#include "platform/web.hpp"

namespace platform {
namespace {

using namespace std::string_view_literals;
using Kind = WebPage::Block::Kind;

constexpr auto kEnd = std::string_view::npos;
// Checked between tags. One picture tag can add two blocks, the text before it and itself, so a
// page may end with 201.
constexpr std::size_t kMaxBlocks = 200;
constexpr std::size_t kMaxBlockBytes = 1500;
constexpr std::string_view kBlanks = " \t\r\n\f";

constexpr std::array kHeadings{"h1"sv, "h2"sv, "h3"sv, "h4"sv, "h5"sv, "h6"sv};
constexpr std::array kBreaks{"p"sv, "br"sv, "div"sv, "li"sv, "tr"sv, "ul"sv, "ol"sv, "section"sv, "body"sv};
constexpr std::array kUnseen{"script"sv, "style"sv};

constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", U'&'},    {"lt", U'<'},     {"gt", U'>'},     {"quot", U'"'},   {"apos", U'\''},
    {"nbsp", U' '},   {"aacute", U'á'}, {"eacute", U'é'}, {"iacute", U'í'}, {"oacute", U'ó'},
    {"uacute", U'ú'}, {"ntilde", U'ñ'}, {"iexcl", U'¡'},  {"iquest", U'¿'}};

bool among(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::string_view before(std::string_view text, std::string_view stops) {
    return text.substr(0, text.find_first_of(stops));
}

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& byte : result) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return result;
}

std::optional<char32_t> entity(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool hex = name.starts_with("#x");
    unsigned code = 0;
    // A number that cannot be read, or is too large, leaves the code at 0, which the range check
    // below turns away. Both "#233" and "#xE9" give 233, the letter é.
    std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
    // Control characters, surrogates and all above them are refused; the entity then stays in the
    // text as it was typed.
    if (code < U' ' || code >= 0xD800) return std::nullopt;
    return code;
}

// Entities become their characters, runs of blanks one blank, and bytes that are not UTF-8 a mark.
std::string plainText(std::string_view source) {
    constexpr std::size_t kLongestEntity = 10;
    std::string text;
    // The limit is tested before each step, so it may cut inside a character of several bytes; the
    // decoding at the end deals with the part left over.
    for (std::size_t i = 0; i < source.size() && text.size() < kMaxBlockBytes; ++i) {
        // Looks for the semicolon only nearby, so a lone ampersand stays an ampersand. For "&amp;"
        // the length is 4: the name is the 3 bytes between, and the loop's own step then passes
        // the semicolon.
        const std::size_t length = source[i] == '&' ? source.substr(i, kLongestEntity).find(';') : kEnd;
        if (const auto character = length == kEnd ? std::nullopt : entity(source.substr(i + 1, length - 1))) {
            text += common::encode(*character);
            i += length;
        } else if (static_cast<unsigned char>(source[i]) > ' ') {
            text += source[i];
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    if (text.ends_with(' ')) text.pop_back();
    return common::encode(common::decode(text));
}

// The value of a tag's attribute, which must stand after a blank.
std::string attributeOf(std::string_view tag, std::string_view name) {
    // Lowering works byte by byte and keeps the length, so a position found in the copy also fits
    // the original, from which the value is taken with its case intact.
    const std::string lower = lowered(tag);
    const std::string key = std::string(name) + "=";
    std::size_t at = lower.find(key);
    while (at != kEnd && (at == 0 || kBlanks.find(lower[at - 1]) == kEnd)) at = lower.find(key, at + 1);
    if (at == kEnd) return {};
    const std::string_view value = tag.substr(at + key.size());
    const bool quoted = value.starts_with('"') || value.starts_with('\'');
    // A quoted value ends at the same kind of quote that opened it, so an apostrophe may stand
    // between double quotes.
    return plainText(quoted ? before(value.substr(1), value.substr(0, 1)) : before(value, kBlanks));
}

double numberOf(std::string_view tag, std::string_view name) {
    const std::string text = attributeOf(tag, name);
    double number = 0;
    // Reads as far as the number goes: "320px" gives 320, while a missing attribute or "auto"
    // leaves 0, which means unknown.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

class Reader {
public:
    // The page and its address are only viewed, not copied, and must outlive the reader.
    Reader(std::string_view html, std::string_view address)
        : html_(html), lower_(lowered(html)), address_(address) {}

    // Moves the page out, so a reader serves for one call.
    WebPage read() && {
        while (at_ < html_.size() && page_.blocks.size() < kMaxBlocks) {
            pending_ += takeUntil("<");
            // Comments are skipped by their own end mark, since they may hold whole tags.
            if (html_.substr(at_).starts_with("!--")) {
                takeUntil("-->");
            } else {
                follow(takeUntil(">"));
            }
        }
        // Text after the last tag has nothing else to end it.
        endBlock();
        return std::move(page_);
    }

private:
    // Steps past the mark, which is matched in any case; without one, takes all that is left.
    std::string_view takeUntil(std::string_view mark) {
        // The mark must be in lower case, as it is sought in the lowered copy. Not finding it
        // gives the largest possible position, which is cut to the end of the page.
        const std::size_t end = std::min(lower_.find(mark, at_), html_.size());
        const std::string_view taken = html_.substr(at_, end - at_);
        at_ = std::min(end + mark.size(), html_.size());
        return taken;
    }

    // Takes everything up to the closing tag as raw text, so a "<" inside a script is not read as
    // a tag.
    std::string_view takeElement(const std::string& name) {
        const std::string_view content = takeUntil("</" + name);
        takeUntil(">");
        return content;
    }

    void follow(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        // The second cut turns "br/" into "br". Names that match nothing below, such as "b", leave
        // the text running on, so "Hola <b>mundo</b>" is one paragraph.
        const std::string name = lowered(before(before(tag.substr(closing ? 1 : 0), kBlanks), "/"));
        if (name == "title" && !closing) {
            page_.title = plainText(takeElement(name));
        } else if (among(kUnseen, name) && !closing) {
            takeElement(name);
        } else if (name == "a") {
            const std::string link = closing ? "" : resolveLink(address_, attributeOf(tag, "href"));
            // The text so far must be closed off while the old link still holds. "Ver <a>mapa</a>
            // hoy", with a usable address, becomes a paragraph, a link and a paragraph. An
            // unusable address counts as no link, so the text is not split.
            if (link != link_) endBlock();
            link_ = link;
        } else if (name == "img" && !closing) {
            addPicture(tag);
        } else if (among(kHeadings, name)) {
            // Ends the block before the flag changes, so that text keeps the kind it was gathered
            // under.
            endBlock();
            heading_ = !closing;
        } else if (among(kBreaks, name)) {
            endBlock();
        }
    }

    // A picture stands on its own, even inside a link.
    void addPicture(std::string_view tag) {
        const std::string address = resolveLink(address_, attributeOf(tag, "src"));
        if (address.empty()) return;
        // Puts the words that came before the picture ahead of it in the list.
        endBlock();
        const double width = numberOf(tag, "width");
        const double height = numberOf(tag, "height");
        page_.blocks.push_back({.kind = Kind::Picture,
                                .text = attributeOf(tag, "alt"),
                                .address = address,
                                .aspect = width > 0 && height > 0 ? height / width : 0});
    }

    void endBlock() {
        // Empties the gathered text even when it was all blanks and makes no block.
        std::string text = plainText(std::exchange(pending_, {}));
        if (text.empty()) return;
        // A link inside a heading is shown as a link.
        const Kind kind = !link_.empty() ? Kind::Link : heading_ ? Kind::Heading : Kind::Paragraph;
        page_.blocks.push_back({kind, std::move(text), link_});
    }

    std::string_view html_;
    std::string lower_;
    std::string_view address_;
    std::size_t at_ = 0;

    WebPage page_;
    std::string pending_;
    std::string link_;
    bool heading_ = false;
};

}  // namespace

WebPage readPage(std::string_view html, std::string_view address) {
    return Reader(html, address).read();
}

std::string resolveLink(std::string_view base, std::string_view link) {
    // A link to a place on the same page, such as "#top", is empty after this and leads nowhere.
    link = before(link, "#");
    if (link.empty() || !isWebAddress(base)) return {};

    const std::string_view page = before(base, "?#");
    // The search starts beyond the two slashes of the scheme, so the next slash ends the host.
    // Without one, the whole page address is the origin and the path is empty.
    const std::string_view origin = page.substr(0, page.find('/', page.find("//") + 2));
    const std::string_view path = page.substr(origin.size());

    std::string address;
    // Only a colon before the first slash or question mark marks a scheme, so "a/b:c" is still
    // relative. A scheme other than the web's is refused by the check at the end.
    if (before(link, "/?").find(':') != kEnd) {
        // It has a scheme of its own.
    } else if (link.starts_with("//")) {
        address = before(base, "/");
    } else if (link.starts_with('/')) {
        address = origin;
    } else if (link.starts_with('?')) {
        address = page;
    } else {
        // Keeps the folder of the current page: from "/news/may.html", the link "june.html" leads
        // to "/news/june.html".
        address = std::string(origin).append(path.empty() ? "/" : path.substr(0, path.rfind('/') + 1));
    }
    address += link;
    return isWebAddress(address) ? address : "";
}

}  // namespace platform
