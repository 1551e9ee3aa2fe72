/*
 * Issues and redeems tickets under one lock, and holds only digests, so the ticket's text leaves
 * with the caller of issue and redeem must digest what it is shown.
 */
#include "server/live/tickets.hpp"

#include "server/secrets.hpp"

namespace server {
namespace {

constexpr std::size_t kTicketsHeld = 4;

}  // namespace

std::optional<std::string> Tickets::issue(PlayerId player, Time now) {
    std::string ticket = randomToken();
    const std::scoped_lock lock(mutex_);
    if (!issued_.spend(player, {1}, std::chrono::steady_clock::now())) return std::nullopt;
    std::vector<Ticket>& tickets = held_[player];
    // New tickets go in at the back, so the front is the oldest: a fifth pushes out the first,
    // even if some have expired.
    if (tickets.size() == kTicketsHeld) tickets.erase(tickets.begin());
    tickets.push_back({.digest = tokenDigest(ticket), .expires = now + kLifetime});
    return ticket;
}

bool Tickets::redeem(PlayerId player, std::string_view ticket, Time now) {
    const std::string digest = tokenDigest(ticket);
    const std::scoped_lock lock(mutex_);
    const auto entry = held_.find(player);
    if (entry == held_.end()) return false;

    std::vector<Ticket>& tickets = entry->second;
    // Expired tickets go before the match: one issued at second 100 fails from second 160 on.
    std::erase_if(tickets, [now](const Ticket& held) { return held.expires <= now; });
    const bool valid = std::erase_if(tickets, [&](const Ticket& held) { return held.digest == digest; }) > 0;
    if (tickets.empty()) held_.erase(entry);
    return valid;
}

}  // namespace server
