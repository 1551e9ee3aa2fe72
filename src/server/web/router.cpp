/*
 * A table from path to method to handler, filled by add and read by route. A request's path is
 * first normalised, then looked up whole, then by its top-level folder. Refusals thrown on the
 * way, or by the handler before it returns, are answered by guarded.
 */
#include "server/web/router.hpp"

#include <algorithm>

namespace server {
namespace {

// The game asks for a few scripts with a doubled slash.
void collapseSlashes(std::string& path) {
    // "//a///b" becomes "/a/b".
    const auto surplus = std::ranges::unique(path, [](char a, char b) { return a == '/' && b == '/'; });
    path.erase(surplus.begin(), surplus.end());
}

}  // namespace

void Router::add(Method method, const std::string& path, Handler handler) {
    // Adding the same path and method again replaces the earlier handler.
    routes_[path][method] = std::move(handler);
}

void Router::addFixed(Method method, const std::string& path, Response response) {
    add(method, path,
        [response = std::move(response)](const Request&, const Respond& respond) { respond(response); });
}

std::size_t Router::bodyLimit(std::string path, std::size_t otherwise) const {
    collapseSlashes(path);
    // Matches the whole path only: a limit set for a folder does not extend to the paths below it.
    const auto allowed = bodies_.find(path);
    return allowed == bodies_.end() ? otherwise : allowed->second;
}

void Router::route(Request request, const Respond& respond) const {
    guarded(respond, [&] {
        collapseSlashes(request.path);
        const Handlers& handlers = handlersOf(request.path);
        const auto handler = handlers.find(request.method);
        // A path with handlers of its own does not fall back to its folder for a method that it
        // lacks.
        if (handler == handlers.end()) throw Refusal(Status::MethodNotAllowed, "method not allowed");
        handler->second(std::move(request), respond);
    });
}

const Router::Handlers& Router::handlersOf(const std::string& path) const {
    auto route = routes_.find(path);
    // "/graph/me/friends" is cut to "/graph/". Without a second slash find gives npos, which plus
    // one wraps to 0, so the key is empty.
    if (route == routes_.end()) route = routes_.find(path.substr(0, path.find('/', 1) + 1));
    if (route == routes_.end()) throw Refusal(Status::NotFound, "no such path");
    return route->second;
}

}  // namespace server
