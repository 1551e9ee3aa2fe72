// The parameters of a query or a form, checked as they are read. A bad one refuses the request with 400.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/query.hpp"
#include "server/player_id.hpp"

namespace server {

struct Range {
    std::int64_t least;
    std::int64_t most;
};

// Coins, XP, times and ids: whatever a JSON reader holds exactly.
inline constexpr Range kAnyAmount{0, std::int64_t{1} << 53};

class Params {
public:
    explicit Params(std::string_view encoded) : entries_(common::parseQuery(encoded)) {}

    // An empty value counts as missing. A key may repeat only with the same value.
    std::optional<std::string> find(std::string_view key) const;
    std::string required(std::string_view key) const;

    // Valid UTF-8 of bounded length; empty when missing.
    std::string text(std::string_view key, std::size_t maxBytes) const;

    std::int64_t integer(std::string_view key, Range range = kAnyAmount) const;
    std::optional<std::int64_t> optionalInteger(std::string_view key, Range range = kAnyAmount) const;

    // "si" or "no".
    bool flag(std::string_view key) const { return choice<bool>(key, {{"si", true}, {"no", false}}); }

    template <typename T>
    T choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string given = required(key);
        for (const auto& [name, value] : choices) {
            if (name == given) return value;
        }
        reject(key);
    }

    // A login id. Nothing when it is well formed but could be nobody's.
    std::optional<PlayerId> player(std::string_view key) const;

    // A player number, as the earliest online generation names players.
    std::optional<PlayerId> playerByNumber(std::string_view key) const;

    // Login ids joined by commas, without those that could be nobody's and without repeats.
    std::vector<PlayerId> players(std::string_view key) const;

    [[noreturn]] static void reject(std::string_view key);

private:
    common::Query entries_;
};

}  // namespace server
