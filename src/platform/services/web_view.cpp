/*
 * Shows web pages as a title bar over a scrolling column of text, pictures and link rows. Each
 * load puts up a placeholder page, sends the request and, when the reply comes, shows either the
 * page read from it or a failure page. All of these pass through the same drawing step, which
 * throws away the old column and builds a new one from the blocks. A pressed link starts the next
 * load, and pictures are fetched one by one after their places are laid out.
 */
#include "platform/services/web_view.hpp"

#include <functional>

#include <fmt/core.h>

#include "platform/files.hpp"
#include "platform/services/web_page.hpp"
#include "platform/sheet.hpp"
#include "platform/web.hpp"

namespace platform {
namespace {

using Kind = WebPage::Block::Kind;

constexpr double kBarHeight = 28;
constexpr double kMargin = 20;
constexpr double kGap = 12;
constexpr double kLinkPadding = 9;
// Used for pages and for each picture, so a slow picture can still arrive well after its page is
// shown.
constexpr Millis kTimeout{15'000};
constexpr Color kBar = rgb(122, 64, 32);
constexpr Color kLinkInk = rgb(4, 110, 98);
constexpr Color kLinkRow = rgb(241, 226, 189);
constexpr Color kLinkRowHeld = rgb(217, 190, 132);
constexpr Color kPictureFrame = rgb(227, 191, 128);
// The shape assumed when the page does not give a picture's size: a width of 320 keeps a height of
// 180.
constexpr double kWideAspect = 9.0 / 16;
// Pictures bigger than this are not shown.
constexpr std::size_t kMaxPictureBytes = 4 << 20;

// It offers no way to try again: a view that counts as browsed must have shown some pages.
WebPage failurePage() {
    return {.title = "Sin conexión",
            .blocks = {{Kind::Heading, "No se pudo abrir la página"},
                       {Kind::Paragraph, "Verifica tu conexión e intenta más tarde."}}};
}

class WebView {
public:
    WebView(const Group& group, WebClient& web, WebViewDesc desc)
        : group_(group), web_(web), desc_(std::move(desc)) {
        group_.rect({.size = desc_.size, .anchor = kTopLeft, .color = kSheetPaper}).swallowTouches();
        group_.rect({.size = {desc_.size.w, kBarHeight}, .anchor = kTopLeft, .color = kBar});
        title_ = group_.text({.size = 13,
                              .at = {desc_.size.w / 2, kBarHeight / 2},
                              .color = kSheetPaper,
                              .maxWidth = textWidth()});
        // Must come last, as loading shows the placeholder at once and so needs the title to
        // exist.
        load(desc_.url);
    }

private:
    double textWidth() const { return desc_.size.w - 2 * kMargin; }

    // The old page goes at once, and its links with it, so only one page is ever on its way.
    void load(const std::string& url) {
        show({.title = "Cargando..."});
        web_.send({.url = url, .timeout = kTimeout}, group_.guard([this, url](const WebEvent& reply) {
            // The page's own address goes along, since its relative links and pictures are
            // resolved against it.
            show(reply.ok() ? readPage(reply.body, url) : failurePage());
        }));
        // Reports every page asked for, the first one included, whether or not it then arrives.
        if (desc_.onRequest) desc_.onRequest(url);
    }

    // Replaces the whole column rather than changing it, so the pictures and link rows of the last
    // page do not linger. The title text is kept and only reworded.
    void show(const WebPage& page) {
        title_.setText(page.title);
        body_.remove();
        body_ = group_.scrollView({.topLeft = {0, kBarHeight},
                                   .size = {desc_.size.w, desc_.size.h - kBarHeight},
                                   .padding = kMargin});
        // The top of the next block, within the scrolled content. A paragraph 34 high at 20 puts
        // the next block at 66; if that is a link 40 high, the one after stands at 112, as links
        // are set closer together.
        double y = kMargin;
        for (const WebPage::Block& block : page.blocks) {
            switch (block.kind) {
                case Kind::Link: y += addLink(block, y) + kGap / 2; break;
                case Kind::Picture: y += addPicture(block, y) + kGap; break;
                default: y += addText(block, y) + kGap;
            }
        }
    }

    // Both give the height that they took.
    double addText(const WebPage::Block& block, double y) const {
        const bool heading = block.kind == Kind::Heading;
        const Text text = body_.content().text({.text = block.text,
                                                .size = heading ? 21.0 : 14.0,
                                                .at = {kMargin, y},
                                                .anchor = kTopLeft,
                                                .color = heading ? kSheetHeading : kInk,
                                                .box = {textWidth(), 0},
                                                .align = Align::Left});
        // Wrapping decides the height, so it can only be asked of the finished text.
        return text.height();
    }

    // Its place is kept while it loads; one that fails keeps its words there.
    double addPicture(const WebPage::Block& picture, double y) const {
        // Fixed from the page's figures before anything is fetched, so the blocks below do not
        // move when the picture comes.
        const Size size{textWidth(), textWidth() * (picture.aspect > 0 ? picture.aspect : kWideAspect)};
        const Group frame = body_.content().group({kMargin, y});
        const Image place = frame.rect({.size = size, .anchor = kTopLeft, .color = kPictureFrame});
        const Text words = frame.text({.text = picture.text,
                                       .size = 13,
                                       .at = {size.w / 2, size.h / 2},
                                       .color = kSheetHeading,
                                       .box = {size.w - 2 * kLinkPadding, 0}});
        // Pictures are shown from files, so without a place to store them none is requested, and
        // the frame keeps its words.
        if (desc_.files == nullptr) return size.h;
        // The address is hashed into a name that can serve as a file name whatever characters the
        // address holds. The same address gives the same name throughout a run.
        const std::string file = fmt::format("paginas/{:x}.png", std::hash<std::string>{}(picture.address));
        web_.send({.url = picture.address, .timeout = kTimeout}, frame.guard([this, frame, words, size, file,
                                                                              place](const WebEvent& reply) {
            // Each early return leaves the frame and its words as they are, which is how a failed
            // picture looks.
            if (!reply.ok() || reply.body.empty() || reply.body.size() > kMaxPictureBytes) return;
            // A file already stored under this name is used as it is, and the new bytes are
            // dropped.
            if (!desc_.files->exists(file, Folder::Temporary)) {
                desc_.files->makeFolder("paginas", Folder::Temporary);
                if (!desc_.files->write(file, reply.body, Folder::Temporary)) return;
            }
            // What the picture leaves clear shows the page, not the place that was kept for it.
            words.setVisible(false);
            place.setVisible(false);
            frame.image({.file = file, .size = size, .anchor = kTopLeft, .folder = Folder::Temporary});
        }));
        return size.h;
    }

    // Builds a pressable row as tall as its wrapped label, and gives that height back to the
    // column.
    double addLink(const WebPage::Block& link, double y) {
        const Group row = body_.content().group({kMargin, y});
        const Image face = row.rect({.anchor = kTopLeft, .color = kLinkRow});
        const Text label = row.text({.text = link.text,
                                     .size = 15,
                                     .at = {kLinkPadding, kLinkPadding},
                                     .anchor = kTopLeft,
                                     .color = kLinkInk,
                                     .box = {textWidth() - 2 * kLinkPadding, 0},
                                     .align = Align::Left});
        // The face gets its size only now, because the label's height is not known until it is
        // laid out. A label 18 high makes a row of 36.
        face.setSize({textWidth(), label.height() + 2 * kLinkPadding});
        // Takes its height from the face, so it has to follow the resizing.
        row.rect({.size = {3, face.height()}, .anchor = kTopLeft, .color = kLinkInk});
        row.onPress({.began = [face] { face.setColor(kLinkRowHeld); },
                     .released = [this, address = link.address] { load(address); },
                     .cancelled = [face] { face.setColor(kLinkRow); }});
        return face.height();
    }

    Group group_;
    // Only referred to, so the web client must outlive the view.
    WebClient& web_;
    WebViewDesc desc_;
    Text title_;
    ScrollView body_;
};

}  // namespace

Group openWebView(const Group& parent, WebClient& web, WebViewDesc desc) {
    // The position is read before the description is moved into the view on the next line.
    const Group group = parent.group(desc.topLeft);
    // The group owns the view, so the caller has only the returned group to keep or remove.
    group.own<WebView>(group, web, std::move(desc));
    return group;
}

}  // namespace platform
