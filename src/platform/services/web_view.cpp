#include "platform/services/web_view.hpp"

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
constexpr Millis kTimeout{15'000};
constexpr Color kBar = rgb(122, 64, 32);
constexpr Color kLinkInk = rgb(4, 110, 98);
constexpr Color kLinkRow = rgb(241, 226, 189);
constexpr Color kLinkRowHeld = rgb(217, 190, 132);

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
        load(desc_.url);
    }

private:
    double textWidth() const { return desc_.size.w - 2 * kMargin; }

    // The old page goes at once, and its links with it, so only one request is ever on its way.
    void load(const std::string& url) {
        show({.title = "Cargando..."});
        web_.send({.url = url, .timeout = kTimeout}, group_.guard([this, url](const WebEvent& reply) {
            show(reply.ok() ? readPage(reply.body, url) : failurePage());
        }));
        if (desc_.onRequest) desc_.onRequest(url);
    }

    void show(const WebPage& page) {
        title_.setText(page.title);
        body_.remove();
        body_ = group_.scrollView({.topLeft = {0, kBarHeight},
                                   .size = {desc_.size.w, desc_.size.h - kBarHeight},
                                   .padding = kMargin});
        double y = kMargin;
        for (const WebPage::Block& block : page.blocks) {
            y += block.kind == Kind::Link ? addLink(block, y) + kGap / 2 : addText(block, y) + kGap;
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
        return text.height();
    }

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
        face.setSize({textWidth(), label.height() + 2 * kLinkPadding});
        row.rect({.size = {3, face.height()}, .anchor = kTopLeft, .color = kLinkInk});
        row.onPress({.began = [face] { face.setColor(kLinkRowHeld); },
                     .released = [this, address = link.address] { load(address); },
                     .cancelled = [face] { face.setColor(kLinkRow); }});
        return face.height();
    }

    Group group_;
    WebClient& web_;
    WebViewDesc desc_;
    Text title_;
    ScrollView body_;
};

}  // namespace

Group openWebView(const Group& parent, WebClient& web, WebViewDesc desc) {
    const Group group = parent.group(desc.topLeft);
    group.own<WebView>(group, web, std::move(desc));
    return group;
}

}  // namespace platform
