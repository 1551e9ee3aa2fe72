/*
 * Typed readers over the decoded key and value pairs. They all look a key up through find, so the
 * rules on empty and repeated values hold for each of them. Whatever fails a check ends in reject,
 * whose exception leaves the calling handler at once.
 */
#include "server/web/params.hpp"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "common/text.hpp"
#include "server/net/http.hpp"

namespace server {
namespace {

// A number that no integer holds is a bad id, not the id of nobody.
bool tooLarge(std::string_view id) {
    // Twenty nines are all digits yet exceed 64 bits, so they count as too large; an id with a
    // letter in it does not.
    return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }) &&
           !common::parseInteger(id);
}

}  // namespace

std::optional<std::string> Params::find(std::string_view key) const {
    std::optional<std::string> found;
    for (const auto& [name, value] : entries_) {
        // "a=1&a=1" gives 1, "a=&a=2" gives 2, and "a=1&a=2" is refused.
        if (name != key || value.empty()) continue;
        if (found && *found != value) reject(key);
        found = value;
    }
    return found;
}

std::string Params::required(std::string_view key) const {
    auto value = find(key);
    if (!value) reject(key);
    return std::move(*value);
}

std::string Params::text(std::string_view key, std::size_t maxBytes) const {
    std::string value = find(key).value_or("");
    // The limit is in bytes, so accented letters use up more than one. A zero byte is valid UTF-8
    // and needs its own check.
    if (value.size() > maxBytes || !common::validUtf8(value) || value.find('\0') != value.npos) reject(key);
    return value;
}

std::int64_t Params::integer(std::string_view key, Range range) const {
    const auto number = common::parseInteger(required(key));
    if (!number || *number < range.least || *number > range.most) reject(key);
    return *number;
}

std::optional<std::int64_t> Params::optionalInteger(std::string_view key, Range range) const {
    // Only a missing or empty value gives nothing; one that is present but malformed or out of
    // range is still refused.
    if (!find(key)) return std::nullopt;
    return integer(key, range);
}

std::optional<PlayerId> Params::player(std::string_view key) const {
    const std::string id = required(key);
    if (!common::safeId(id) || tooLarge(id)) reject(key);
    return parseLoginId(id);
}

std::optional<PlayerId> Params::playerByNumber(std::string_view key) const {
    // Starts at 1, so zero is refused here rather than looked up.
    const auto number = integer(key, {1, kAnyAmount.most});
    return PlayerId{number};
}

std::vector<PlayerId> Params::players(std::string_view key) const {
    std::set<PlayerId> named;
    for (const std::string& id : common::split(find(key).value_or(""), ',')) {
        // One malformed id refuses the whole list, but the empty pieces of "a,,b" or of a missing
        // list do not.
        if (!id.empty() && (!common::safeId(id) || tooLarge(id))) reject(key);
        if (const auto player = parseLoginId(id)) named.insert(*player);
    }
    // The set has dropped repeats, and the result comes in the order of the ids, not that of the
    // request.
    return {named.begin(), named.end()};
}

void Params::reject(std::string_view key) {
    throw Refusal(Status::BadRequest, fmt::format("missing or invalid parameter: {}", key));
}

}  // namespace server
