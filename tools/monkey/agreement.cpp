/*
 * Turns logged result lines into outcomes, matches the outcomes of two games by room, and reads a
 * player's totals from the server's database. The lists must hold outcomes oldest first, because
 * pairing looks just at their fronts and drops what is too old or has no partner there.
 */
#include "monkey/agreement.hpp"

#include <charconv>

#include <SQLiteCpp/SQLiteCpp.h>

namespace monkey {
namespace {

using namespace std::chrono_literals;

// Both result screens open within seconds of the last tile.
constexpr platform::Millis kTogether = 30s;

// Cuts the word and one space off line; without a space it takes all that is left.
std::string_view firstWord(std::string_view& line) {
    const std::size_t end = line.find(' ');
    const std::string_view first = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    return first;
}

}  // namespace

std::optional<Outcome> Outcome::read(std::string_view line, platform::Millis at) {
    // "RESULTADO VICTORIA 50 sala7 buen día" gives won, bet 50, room sala7 and the word "buen
    // día", space included. A bet that is no number stays 0.
    if (firstWord(line) != "RESULTADO") return std::nullopt;
    Outcome outcome{.won = firstWord(line) == "VICTORIA", .at = at};
    const std::string_view bet = firstWord(line);
    std::from_chars(bet.data(), bet.data() + bet.size(), outcome.bet);
    outcome.room = firstWord(line);
    outcome.word = line;
    return outcome;
}

Counts countsAtTheServer(const std::filesystem::path& dataDir, const std::string& player) {
    const SQLite::Database database(dataDir / "vuzezezuruza.sqlite3", SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT wins, losses FROM players WHERE id = ?");
    query.bind(1, static_cast<std::int64_t>(std::stoll(player)));
    if (!query.executeStep()) return {};
    return {.wins = query.getColumn(0).getInt64(), .losses = query.getColumn(1).getInt64()};
}

std::optional<std::array<Outcome, 2>> pairUp(std::deque<Outcome>& first, std::deque<Outcome>& second,
                                             platform::Millis now) {
    for (std::deque<Outcome>* outcomes : {&first, &second}) {
        while (!outcomes->empty() && outcomes->front().at + kTogether < now) outcomes->pop_front();
    }
    // Where the rooms differ the earlier front goes: A, B against a later B drops A and pairs B.
    while (!first.empty() && !second.empty()) {
        if (first.front().room == second.front().room) {
            std::array pair{first.front(), second.front()};
            first.pop_front();
            second.pop_front();
            return pair;
        }
        (first.front().at < second.front().at ? first : second).pop_front();
    }
    return std::nullopt;
}

}  // namespace monkey
