/*
 * Builds the parts of the server and joins them across four event loops. Web requests go through
 * the router to the sign-in, graph and script routes, which share one queue to the store, while
 * chat runs through the relay on a loop of its own. The two sides meet by posting: notices from
 * the postman go to the chat loop, and missed invitations from the relay go to the store's queue.
 * The loops start once everything is wired, and stop before any member is destroyed.
 */
#include "server/server.hpp"

#include <array>

#include "server/file_limit.hpp"
#include "server/net/chat_port.hpp"
#include "server/net/http_port.hpp"
#include "server/scripts/scripts.hpp"
#include "server/web/graph.hpp"
#include "server/web/open_routes.hpp"
#include "server/web/sign_in.hpp"

namespace server {
namespace {

// A configured number is taken as it is. Otherwise it is what the file limit leaves: with a limit
// of 1024 and 100 taken, 924. The comparison comes first because the unsigned difference would
// wrap round if more were taken than allowed.
std::size_t connectionsOf(const Limits& limits) {
    if (limits.connections > 0) return limits.connections;
    const std::size_t taken = openFiles() + kSpareFiles;
    const std::size_t files = openFileLimit();
    return files > taken ? files - taken : 0;
}

}  // namespace

class Server::Wiring {
public:
    // Members are built in the order of their declaration, not of this list, so each must be
    // declared after those its constructor uses. The relay's callback reaches postman_, which is
    // built later, but the loops that carry calls start only at the end of the body.
    explicit Wiring(const Config& config)
        : budget_(connectionsOf(config.limits), config.limits.webShare),
          store_(config.dataDir, config.limits.databaseBytes),
          storeQueue_(store_, storeLoop_, config.limits.storeQueue),
          relay_(
              live_, config.settings.connectKey, config.settings.roomKeys, config.clock,
              [this](PlayerId from, PlayerId to) { missedInvitation(from, to); }, config.limits),
          postman_(store_,
                   [this](PlayerId player, std::string payload) { push(player, std::move(payload)); }),
          signIn_(config, storeQueue_, hashingLoop_),
          graph_(config, storeQueue_),
          scripts_(config, storeQueue_, live_, postman_, webLoop_) {
        loadBlocks();
        addRoutes(config);
        httpPort_ = serveHttp(
            webLoop_, config,
            [this](Request request, const Respond& respond) { router_.route(std::move(request), respond); },
            [this, most = config.limits.bodyBytes](const std::string& path) {
                return router_.bodyLimit(path, most);
            },
            budget_);
        chatPort_ = serveChat(chatLoop_, config, relay_, budget_);
        for (EventLoop* loop : loops()) loop->start();
    }

    ~Wiring() {
        // Tasks on the loops hold `this`, so none may run while the members go.
        for (EventLoop* loop : loops()) loop->stop();
    }

    std::uint16_t httpPort() const { return httpPort_; }
    std::uint16_t chatPort() const { return chatPort_; }

private:
    std::array<EventLoop*, 4> loops() { return {&webLoop_, &chatLoop_, &storeLoop_, &hashingLoop_}; }

    // Copies the stored blocks into the live roster. It uses the store and the roster directly
    // from the constructing thread, which is possible only because no loop has started yet.
    void loadBlocks() {
        for (const auto& [blocker, other] : store_.relations().everyPair(Relation::Blocked)) {
            live_.roster.setBlocked(blocker, other, true);
        }
    }

    void addRoutes(const Config& config) {
        addOpenRoutes(router_, config);
        signIn_.addRoutes(router_);
        graph_.addRoutes(router_);
        scripts_.addRoutes(router_);
    }

    void push(PlayerId player, std::string payload) {
        // The postman works on the store's thread and the relay on the chat loop, so the notice
        // has to change threads.
        chatLoop_.post([this, player, payload = std::move(payload)] { relay_.push(player, payload); });
    }

    void missedInvitation(PlayerId from, PlayerId to) {
        // One at a time for each sender, or a flood of them would queue ahead of everyone's requests.
        if (inviting_.contains(from)) return;
        inviting_.set(from, true);
        storeQueue_.post([this, from, to](Store&) {
            // Cleared before the delivery, so that an exception there cannot shut the sender out
            // for good. Until then a further invitation of his is dropped, even one to another
            // player.
            inviting_.set(from, false);
            postman_.deliverMissedInvitation(from, to);
        });
    }

    // Connections give their place back as the loops that hold them go.
    ConnectionBudget budget_;

    // Work left on the later loops holds web connections, so the web loop has to be destroyed last.
    EventLoop webLoop_;
    EventLoop chatLoop_;
    EventLoop storeLoop_;
    EventLoop hashingLoop_;

    Store store_;
    StoreQueue storeQueue_;
    Live live_;
    LockedSet<PlayerId> inviting_;
    Relay relay_;
    Postman postman_;
    SignIn signIn_;
    Graph graph_;
    Scripts scripts_;
    Router router_;
    std::uint16_t httpPort_ = 0;
    std::uint16_t chatPort_ = 0;
};

Server::Server(const Config& config) : wiring_(std::make_unique<Wiring>(config)) {}

// Defined here because destroying the pointer needs the complete Wiring, which the header only
// declares.
Server::~Server() = default;

std::uint16_t Server::httpPort() const {
    return wiring_->httpPort();
}

std::uint16_t Server::chatPort() const {
    return wiring_->chatPort();
}

}  // namespace server
