/*
 * Registers a route for each row of a table and puts its calls through common checks before the
 * handler runs. A request arrives on the web loop, where a script that writes is held back if its
 * session is known to have spent its allowance. Otherwise it goes to the store's queue, and run()
 * checks the player, the database name and the allowance there, then turns the handler's Json into
 * the response. A refusal for a spent allowance is noted in spent_, which both threads use under
 * spentMutex_, so that the next calls need not enter the queue.
 */
#include "server/scripts/scripts.hpp"

#include <algorithm>
#include <chrono>
#include <iterator>

#include <nlohmann/json.hpp>

#include "server/scripts/community.hpp"
#include "server/scripts/early_matches.hpp"
#include "server/scripts/leaderboards.hpp"
#include "server/scripts/matches.hpp"
#include "server/scripts/messages.hpp"
#include "server/scripts/records.hpp"
#include "server/scripts/rewards.hpp"
#include "server/web/session.hpp"

namespace server {

// The routes keep references to these rows, so a row has to live as long as the router; those of
// kTable are static.
struct Scripts::Script {
    Method method;
    std::string_view path;   // Under the scripts' folder, unless it starts with "/".
    std::string_view actor;  // The parameter that must name the signed-in player, if there is one.
    Json (*run)(const Call&);
    bool actorByNumber = false;  // The earliest online generation names him by his player number.
};

namespace {

using enum Method;

constexpr std::string_view kFolder = "/vuzezezuruza/php/";

// A path that answers two methods has a row for each, and the rows may lead to different handlers,
// as those of versus/partidamanager.php do. An empty actor skips the comparison with the signed-in
// player, but the call still needs one.
constexpr Scripts::Script kTable[] = {
    {Put, "login.php", "idlogueo", logInWithRecord},
    {Put, "update.php", "idlogueo", updateRecord},

    {Post, "getreward.php", "idlogueo", rewardState},
    {Post, "setreward.php", "idlogueo", claimReward},

    {Post, "getnewleaderboard.php", "idlogueo", leaderboard},
    {Post, "updateleaderboard.php", "idlogueo", postScore},

    {Post, "versus/getperfil.php", "desde", profileByLoginId},
    {Post, "versus/getperfilporid.php", "desde", profileByNumber},
    {Post, "versus/amigosonline.php", "id", lobbyFriends},
    {Get, "versus/amigosonline.php", "id", lobbyFriends},
    {Post, "versus/usuariobloqueado.php", "desde", block},
    {Post, "versus/usuariosilenciado.php", "desde", silence},
    {Post, "versus/usuarioreportado.php", "desde", report},
    {Post, "versus/getusuariosbloqueados.php", "desde", blockedPlayers},
    {Post, "versus/getusuariossilenciados.php", "desde", silencedPlayers},

    {Post, "versus/getmensajes.php", "id", listMessages},
    {Post, "deletenotificaciones.php", "", deleteMessage},
    {Post, "versus/notificaciones.php", "desde", notifyFriends},
    {Post, "versus/solicitudamistad.php", "desde", requestFriendship},
    {Post, "friends.php", "idlogueo", acceptFriendship},
    {Post, "versus/preferencias.php", "idlogueo", setPreferences},

    {Post, "/chat/ticket", "", chatTicket},
    {Post, "versus/usermanager.php", "id", announceConnection},
    {Post, "versus/partidamanager.php", "idjugador", searchMatch},
    {Get, "versus/partidamanager.php", "idjugador", earlySearch, true},
    {Get, "versus/avisopartida.php", "idjugador", earlyMove, true},
    {Get, "versus/dejapartida.php", "idjugador", earlyLeave, true},
    {Get, "versus/rechazapartida.php", "idjugador", earlyDecline, true},
    {Post, "versus/purgepartida.php", "idjugador", withdrawSearch},
    {Post, "getpalabra.php", "", matchWord},
    {Post, "versus/getganadosyperdidos.php", "id1", winsAndLosses},
    {Post, "versus/updateresultado.php", "idjugador1", reportWin},
};

// The scripts that change nothing on disk, which cost no allowance.
constexpr std::string_view kReaders[] = {
    "getreward.php",
    "versus/getperfil.php",
    "versus/getperfilporid.php",
    "versus/getusuariosbloqueados.php",
    "versus/getusuariossilenciados.php",
    "versus/getmensajes.php",
    "getpalabra.php",
    "versus/getganadosyperdidos.php",
};

constexpr std::string_view kTooManyChanges = "too many changes at once; wait a little";

// The sessions whose spent allowance is remembered at once.
constexpr std::size_t kSpentKept = 4096;

// Compares the path as the table spells it, without folder or method, so rows that share a path
// are classed alike. A new script counts as writing until its path is added to kReaders.
bool writes(const Scripts::Script& script) {
    return std::ranges::find(kReaders, script.path) == std::end(kReaders);
}

// "login.php" becomes "/vuzezezuruza/php/login.php", while "/chat/ticket" stays as it is.
std::string fullPath(std::string_view path) {
    return std::string(path.starts_with('/') ? "" : kFolder).append(path);
}

}  // namespace

Scripts::Scripts(const Config& config, StoreQueue& store, Live& live, Postman& postman, EventLoop& webLoop)
    : clock_(config.clock),
      recordBytes_(config.limits.recordBytes),
      writes_({config.limits.writes}),
      databaseName_(config.settings.databaseName),
      words_(config.resourceDir / "words"),
      store_(store),
      live_(live),
      postman_(postman),
      webLoop_(webLoop) {}

void Scripts::addRoutes(Router& router) {
    for (const Script& script : kTable) {
        // Only a record travels in a body.
        if (script.method == Put) router.allowBody(fullPath(script.path), recordBytes_);
        // Capturing script by reference binds to the row in the table and not to the loop's
        // variable, so it remains valid after the loop ends.
        router.add(script.method, fullPath(script.path), [this, &script](Request request, Respond respond) {
            const auto now = std::chrono::steady_clock::now();
            if (const auto until =
                    writes(script) ? spentUntil(sessionToken(request.cookies), now) : std::nullopt) {
                return webLoop_.postAfter(*until - now, [respond = std::move(respond)] {
                    respond(errorResponse(Status::TooManyRequests, kTooManyChanges));
                });
            }
            // The request moves into the task, which runs later on the store's thread, when the
            // web loop's handler has already returned.
            store_.answer(std::move(respond), [this, &script, request = std::move(request)](Store& store) {
                return run(script, request, store);
            });
        });
    }
}

Response Scripts::run(const Script& script, const Request& request, Store& store) {
    const Time now = clock_();
    const PlayerId caller = signedInPlayer(request, store, now);
    const Params params(request.query);
    // A lambda, so that the parameter is looked up only for scripts that have an actor.
    const auto named = [&] {
        return script.actorByNumber ? params.playerByNumber(script.actor) : params.player(script.actor);
    };
    if (!script.actor.empty() && named() != caller) {
        throw Refusal(Status::Forbidden, "signed in as another player");
    }
    // A call without the parameter counts as naming the right database.
    if (params.find("db").value_or(databaseName_) != databaseName_) Params::reject("db");
    // The allowance is measured on the steady clock, so setting the system's time neither refills
    // nor drains it. The handlers get `now` from the configured clock.
    const auto instant = std::chrono::steady_clock::now();
    TokenBucket& allowance = writes_.of(caller, instant)[0];
    if (const auto wait = allowance.waitFor(1, instant); writes(script) && wait.count() > 0) {
        // The allowance belongs to the player but the mark to the session: if he is signed in
        // twice, the other session is marked only when a call of its own is refused here. With a
        // wait of three seconds, a call that comes one second later is answered after the
        // remaining two.
        spend(sessionToken(request.cookies), instant + std::chrono::duration_cast<Instant::duration>(wait));
        throw Refusal(Status::TooManyRequests, std::string(kTooManyChanges));
    }

    const Call call{caller, now, params, request.body, store, live_, postman_, words_};
    // The charge goes by the store's count of changes and not by the kind of script, so a script
    // that may write but found nothing to change costs nothing.
    const int changesBefore = store.changes();
    Response response{.body = script.run(call).dump()};
    if (store.changes() != changesBefore) allowance.spend(1, instant);
    return response;
}

std::optional<Scripts::Instant> Scripts::spentUntil(const std::string& session, Instant now) {
    const std::scoped_lock lock(spentMutex_);
    const auto found = spent_.find(session);
    // An entry whose time has come counts as absent, but stays in the map until spend() replaces
    // it or clears it out.
    if (found == spent_.end() || now >= found->second) return std::nullopt;
    return found->second;
}

void Scripts::spend(const std::string& session, Instant until) {
    const std::scoped_lock lock(spentMutex_);
    // Runs only when the map is full, and leaves room for one more entry, so that it never holds
    // more than kSpentKept.
    if (spent_.size() >= kSpentKept) {
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(spent_, [&](const auto& entry) { return entry.second <= now; });
        // Forgetting one costs nothing but a trip to the store.
        if (spent_.size() >= kSpentKept) spent_.clear();
    }
    spent_[session] = until;
}

}  // namespace server
