/*
 * Answers GET requests under one root path: the asker's own record, his friends, and anyone's
 * picture. route picks the answer from the path's segments. The first two go through the store
 * queue, where the asker is identified; pictures need neither the store nor a sign-in, as they
 * come from memory.
 */
#include "server/web/graph.hpp"

#include <nlohmann/json.hpp>

#include "common/text.hpp"
#include "server/web/files.hpp"
#include "server/web/params.hpp"
#include "server/web/session.hpp"

namespace server {
namespace {

using nlohmann::json;
using Segments = std::vector<std::string>;

constexpr std::string_view kRoot = "/graph/";

// What follows the root and the optional version, as in "/graph/v6.0/me".
Segments segmentsOf(std::string_view path) {
    Segments segments = common::split(path.substr(kRoot.size()), '/');
    // "/graph/v6.0/me" and "/graph/me" both end up as {"me"}. Whatever first segment starts with a
    // v is dropped as a version.
    if (segments.front().starts_with('v')) segments.erase(segments.begin());
    return segments;
}

PlayerId asker(const Request& request, Store& store, Time now) {
    const auto token = Params(request.query).find("access_token");
    // A token in the query goes first; if it is absent or has no owner, the request's sign-in
    // decides.
    const auto owner = token ? store.accounts().ownerOf(*token, TokenKind::Access, now) : std::nullopt;
    return owner ? *owner : signedInPlayer(request, store, now);
}

// An account has no e-mail address, so there is none to give.
std::string ownRecord(Store& store, PlayerId player) {
    const std::string name = store.players().get(player).name;
    return json{{"id", loginId(player)}, {"name", name}, {"first_name", common::split(name, ' ').front()}}
        .dump();
}

std::string friendList(Store& store, PlayerId player) {
    // Starts as an array so that a player without friends gets [] and not null.
    json rows = json::array();
    for (const PlayerId other : store.relations().friendsOf(player)) {
        rows.push_back({{"id", loginId(other)}, {"name", store.players().get(other).name}});
    }
    return json{{"data", rows}}.dump();
}

}  // namespace

Graph::Graph(const Config& config, StoreQueue& store) : clock_(config.clock), store_(store) {
    // The map is sorted by file name, which gives each picture the same index after a restart if
    // the folder is unchanged.
    for (auto& [name, png] : readFolder(config.resourceDir / "avatares")) avatars_.push_back(std::move(png));
}

void Graph::addRoutes(Router& router) {
    // The handler holds this, so the Graph must outlive the router's use of it.
    router.add(Method::Get, std::string(kRoot),
               [this](Request request, const Respond& respond) { route(std::move(request), respond); });
}

void Graph::route(Request request, const Respond& respond) {
    const Segments segments = segmentsOf(request.path);
    if (segments == Segments{"me"}) return showOwn(ownRecord, std::move(request), respond);
    if (segments == Segments{"me", "friends"}) return showOwn(friendList, std::move(request), respond);
    if (segments.size() == 2 && segments[1] == "picture") return respond(picture(segments[0]));
    throw Refusal(Status::NotFound, "no such path");
}

void Graph::showOwn(View view, Request request, const Respond& respond) {
    // The work takes the request with it, so it does not depend on route's parameters. The clock
    // is read when the work runs, not when the request arrives.
    store_.answer(respond, [this, view, request = std::move(request)](Store& store) {
        return Response{.body = view(store, asker(request, store, clock_()))};
    });
}

// The game keeps a picture for good, so it follows from the id and from nothing that can change.
Response Graph::picture(const std::string& id) const {
    const auto player = parseLoginId(id);
    if (!player || avatars_.empty()) throw Refusal(Status::NotFound, "no such picture");
    // With 4 pictures, player number 10 gets index 2; with a fifth he would get index 0, so
    // changing the number of files reassigns pictures.
    const auto index = static_cast<std::size_t>(playerNumber(*player)) % avatars_.size();
    return {.contentType = "image/png", .body = avatars_[index]};
}

}  // namespace server
