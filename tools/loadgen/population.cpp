/*
 * Creates numbered accounts with falling xp in a single store transaction, issues cookie tokens to
 * the last of them, and returns those ids with cookies that a web request can send as they are.
 */
#include "loadgen/population.hpp"

#include <fmt/core.h>

#include "common/account.hpp"
#include "server/store/store.hpp"

namespace loadgen {
namespace {

server::PlayerId addPlayer(server::Store& store, int number, int xp) {
    const auto id = store.accounts()
                        .create(fmt::format("Jugador {}", number), "no password", server::systemTime())
                        .value();
    store.players().setProgress(id, {.xp = xp});
    return id;
}

SignedIn signIn(server::Store& store, server::PlayerId id) {
    const std::string token =
        store.accounts().issueToken(id, server::TokenKind::Cookie, server::systemTime());
    return {.id = id, .cookie = fmt::format("{}={}", common::kSessionCookieName, token)};
}

}  // namespace

std::vector<SignedIn> populate(const std::filesystem::path& dataDir, int stored, int signedIn) {
    std::vector<SignedIn> players;
    server::Store store(dataDir);
    store.transact([&] {
        for (int number = 1; number <= stored; ++number) {
            // With stored 5 and signedIn 2, xp runs 4, 3, 2, 1, 0, and players 4 and 5 get
            // cookies.
            const server::PlayerId id = addPlayer(store, number, stored - number);
            if (number > stored - signedIn) players.push_back(signIn(store, id));
        }
    });
    return players;
}

}  // namespace loadgen
