/*
 * Registers the handlers that need no session and no store. Replies that stay the same are built
 * once, when the routes are added, and handed to the router as fixed responses. The date and the
 * push token are made afresh for each request.
 */
#include "server/web/open_routes.hpp"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "server/web/files.hpp"

namespace server {
namespace {

void addStatusCheck(Router& router) {
    for (const Method method : {Method::Get, Method::Post}) {
        router.addFixed(method, "/vuzezezuruza/php/appversion.php",
                        {.body = R"({"actualiza":false,"multijugador":1})"});
    }
}

void addProbe(Router& router, const Clock& clock) {
    // The clock is copied into the handler, which outlives this call. The doubled braces are how
    // fmt writes a single one.
    router.add(Method::Get, "/vorta/fecha.php", [clock](const Request&, const Respond& respond) {
        respond({.body = fmt::format(R"({{"date":"{}"}})", dateText(clock()))});
    });
}

// The pages and their pictures; anything else in the folder stays there.
void addPages(Router& router, const std::filesystem::path& folder) {
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"}, {".png", "image/png"}, {".svg", "image/svg+xml"}};
    // Files are read once, here, so a page changed on disk shows only after the routes are built
    // anew. A file "faq.html" is served at "/vuzezezuruza/faq.html"; the extension must match in
    // lower case.
    for (auto& [name, contents] : readFolder(folder)) {
        for (const auto& [extension, type] : kTypes) {
            if (!name.ends_with(extension)) continue;
            router.addFixed(Method::Get, "/vuzezezuruza/" + name,
                            {.contentType = type, .body = std::move(contents)});
            // The contents have been moved away by now, so no further type may be tried.
            break;
        }
    }
}

// Opponents and friends get to see a device's token, so it only names the device and opens nothing.
void addPushRegistration(Router& router) {
    router.add(Method::Post, "/push/register", [](const Request&, const Respond& respond) {
        respond({.body = fmt::format(R"({{"token":"{}"}})", randomToken())});
    });
}

}  // namespace

void addOpenRoutes(Router& router, const Config& config) {
    addStatusCheck(router);
    addProbe(router, config.clock);
    addPages(router, config.resourceDir / "pages");
    addPushRegistration(router);
}

}  // namespace server
