/*
 * Writes the calls, answers and news of the room service as chat lines, and reads them back. Each
 * line has two fields: a call word, news word or result number, then one JSON object. The small
 * readers at the top each turn one key into a checked value: an absent key gives an empty, zero or
 * false value, and a wrong type or size gives nothing. A parser runs its readers and drops the
 * whole line if one of them gave nothing, so no half-read message gets out.
 */
#include "common/room_lines.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "common/text.hpp"

namespace common {
namespace {

using Json = nlohmann::json;
using enum RoomCall;

// In bytes, not characters: 512 bytes pass, and 513 make the whole line unreadable.
constexpr std::size_t kLongestText = 512;
constexpr std::size_t kMostProperties = 16;
// Bounds a room's "max" and also the "min" and "max" of a request.
constexpr std::size_t kMostUsers = 16;

// The order is that of RoomCall, because the enum value is the index here and the index is cast
// back to the enum: "join" is at 8, as is RoomCall::Join. A call inserted in only one of the two
// would shift the meaning of those after it.
constexpr std::array kCallWords{"connect", "disconnect", "setdata",     "userinfo", "create",
                                "info",    "delete",     "update",      "join",     "joinrange",
                                "leave",   "subscribe",  "unsubscribe", "play"};
// In the order of RoomNews::Kind, for the same cast: "updated" is at 1, like Properties.
constexpr std::array kNewsWords{"joined", "updated"};

// An absent key reads as an empty string, so a writer may leave a field out; a JSON null is not a
// string and fails.
std::optional<std::string> text(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return std::string();
    if (!field->is_string()) return std::nullopt;
    std::string value = field->get<std::string>();
    if (value.size() > kLongestText || !validUtf8(value)) return std::nullopt;
    return value;
}

// The JSON parser marks a whole number without a minus sign as unsigned, so 5 passes while -1 and
// 5.0 fail. The type is tested before get, which would otherwise convert a negative number or a
// fraction without complaint.
std::optional<std::size_t> count(const Json& object, const char* key, std::size_t most) {
    const auto field = object.find(key);
    if (field == object.end()) return 0;
    if (!field->is_number_unsigned() || field->get<std::size_t>() > most) return std::nullopt;
    return field->get<std::size_t>();
}

std::optional<bool> flag(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return false;
    if (!field->is_boolean()) return std::nullopt;
    return field->get<bool>();
}

// The number of entries is checked before any is read. Names have the same byte limit as values,
// and one bad entry fails the whole map. An empty value is accepted, an empty name is not.
std::optional<RoomProperties> properties(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return RoomProperties{};
    if (!field->is_object() || field->size() > kMostProperties) return std::nullopt;
    RoomProperties read;
    for (const auto& [name, value] : field->items()) {
        const auto each = text(*field, name.c_str());
        if (name.empty() || name.size() > kLongestText || !validUtf8(name) || !each) return std::nullopt;
        read.emplace(name, *each);
    }
    return read;
}

// Serves both a room's users and the property names to remove, so the larger of the two limits
// applies.
std::optional<std::vector<std::string>> names(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return std::vector<std::string>{};
    if (!field->is_array() || field->size() > std::max(kMostProperties, kMostUsers)) return std::nullopt;
    std::vector<std::string> read;
    for (const Json& each : *field) {
        if (!each.is_string() || each.get<std::string>().size() > kLongestText) return std::nullopt;
        read.push_back(each.get<std::string>());
        if (!validUtf8(read.back())) return std::nullopt;
    }
    return read;
}

// These keys must match the ones in readRoom. An absent key is no error there, so a key renamed on
// one side only would quietly read as empty or zero.
Json roomJson(const Room& room) {
    return {{"id", room.id},
            {"name", room.name},
            {"owner", room.owner},
            {"max", room.maxUsers},
            {"properties", room.properties},
            {"turn", room.turnSeconds},
            {"users", room.users},
            {"playing", room.playing}};
}

// Accepts a partial room. One with nothing but an id comes back with the rest empty, and with 0
// for the user limit and the turn instead of the 2 and 30 that a new Room starts with.
std::optional<Room> readRoom(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    const auto id = text(object, "id");
    const auto name = text(object, "name");
    const auto owner = text(object, "owner");
    const auto maxUsers = count(object, "max", kMostUsers);
    const auto props = properties(object, "properties");
    // The ceiling of 3600 also keeps the cast to int below within range.
    const auto turn = count(object, "turn", 3600);
    const auto users = names(object, "users");
    const auto playing = flag(object, "playing");
    if (!id || !name || !owner || !maxUsers || !props || !turn || !users || !playing) return std::nullopt;
    return Room{.id = *id,
                .name = *name,
                .owner = *owner,
                .maxUsers = *maxUsers,
                .properties = *props,
                .turnSeconds = static_cast<int>(*turn),
                .users = *users,
                .playing = *playing};
}

std::optional<Json> object(std::string_view field) {
    // The last argument turns exceptions off: bad syntax comes back as a discarded value. Valid
    // JSON of another type, such as [] or 3, is refused as well.
    Json parsed = Json::parse(field, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

template <std::size_t N>
std::optional<std::size_t> wordIndex(const std::array<const char*, N>& words, std::string_view word) {
    // The elements are C strings, but comparing one with a string_view compares the characters,
    // not the pointers.
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return static_cast<std::size_t>(found - words.begin());
}

}  // namespace

// Writes every field whatever the call, so those it doesn't use go out as they stand in the
// request. The strings must be valid UTF-8, since dump throws otherwise. Without an indent dump
// adds no line breaks and escapes those inside strings, so the object stays on one line.
std::string formatRoomRequest(const RoomRequest& request) {
    const Json arguments{{"application", request.keys.application},
                         {"secret", request.keys.secret},
                         {"user", request.user},
                         {"data", request.data},
                         {"room", roomJson(request.room)},
                         {"additions", request.additions},
                         {"removals", request.removals},
                         {"min", request.minUsers},
                         {"max", request.maxUsers},
                         {"fullest", request.preferFullest},
                         {"playing", request.playing}};
    return formatChatLine(ChatVerb::RoomCall,
                          {kCallWords.at(static_cast<std::size_t>(request.call)), arguments.dump()});
}

// The line must have both fields, as at throws for a missing one. Arguments that the call doesn't
// use are checked too, so a malformed one fails the request all the same.
std::optional<RoomRequest> parseRoomRequest(const ChatLine& line) {
    const auto call = wordIndex(kCallWords, line.fields.at(0));
    const auto arguments = object(line.fields.at(1));
    if (!call || !arguments) return std::nullopt;
    const auto application = text(*arguments, "application");
    const auto secret = text(*arguments, "secret");
    const auto user = text(*arguments, "user");
    const auto data = text(*arguments, "data");
    // A request without a room reads as one with an empty room, whereas a "room" that is no object
    // reaches readRoom as it is and fails.
    const auto room = readRoom(arguments->value("room", Json::object()));
    const auto additions = properties(*arguments, "additions");
    const auto removals = names(*arguments, "removals");
    const auto minUsers = count(*arguments, "min", kMostUsers);
    const auto maxUsers = count(*arguments, "max", kMostUsers);
    const auto fullest = flag(*arguments, "fullest");
    const auto playing = flag(*arguments, "playing");
    if (!application || !secret || !user || !data || !room || !additions || !removals || !minUsers ||
        !maxUsers || !fullest || !playing)
        return std::nullopt;
    return RoomRequest{.call = static_cast<RoomCall>(*call),
                       .keys = {*application, *secret},
                       .user = *user,
                       .data = *data,
                       .room = *room,
                       .additions = *additions,
                       .removals = *removals,
                       .minUsers = *minUsers,
                       .maxUsers = *maxUsers,
                       .preferFullest = *fullest,
                       .playing = *playing};
}

// The result travels as its number, so Conflict is written "409". Room and user are written only
// when present, which lets the reader tell no room from an empty one.
std::string formatRoomAnswer(const RoomAnswer& answer) {
    Json carried = Json::object();
    if (answer.room) carried["room"] = roomJson(*answer.room);
    if (answer.user) carried["user"] = {{"name", answer.user->name}, {"data", answer.user->customData}};
    return formatChatLine(ChatVerb::RoomAnswer,
                          {std::to_string(static_cast<int>(answer.result)), carried.dump()});
}

std::optional<RoomAnswer> parseRoomAnswer(const ChatLine& line) {
    const auto code = parseInteger(line.fields.at(0));
    const auto carried = object(line.fields.at(1));
    if (!code || !carried) return std::nullopt;
    RoomAnswer answer{.result = static_cast<RoomResult>(*code)};
    if (carried->contains("room")) {
        answer.room = readRoom(carried->at("room"));
        if (!answer.room) return std::nullopt;
    }
    if (carried->contains("user")) {
        const Json& user = carried->at("user");
        // On a value that is no object, find gives end, so without this test a user such as 5
        // would be taken for one with an empty name and empty data.
        const auto name = user.is_object() ? text(user, "name") : std::nullopt;
        const auto data = user.is_object() ? text(user, "data") : std::nullopt;
        if (!name || !data) return std::nullopt;
        answer.user = RoomUser{*name, *data};
    }
    return answer;
}

// Only what the notice carries, so that it is no longer than the call that made it.
std::string formatRoomNews(const RoomNews& news) {
    Json room{{"id", news.room.id}};
    Json carried{{"room", room}};
    if (news.kind == RoomNews::Kind::UserJoined) {
        carried["user"] = news.user;
    } else {
        carried["room"]["properties"] = news.room.properties;
        carried["removals"] = news.removals;
    }
    return formatChatLine(ChatVerb::RoomNews,
                          {kNewsWords.at(static_cast<std::size_t>(news.kind)), carried.dump()});
}

// The room holds only what the notice carried: its user limit and turn read as 0, whatever the
// real room has. Likewise an "updated" line gives an empty user, and a "joined" line no removals.
std::optional<RoomNews> parseRoomNews(const ChatLine& line) {
    const auto kind = wordIndex(kNewsWords, line.fields.at(0));
    const auto carried = object(line.fields.at(1));
    if (!kind || !carried) return std::nullopt;
    const auto user = text(*carried, "user");
    const auto room = readRoom(carried->value("room", Json::object()));
    const auto removals = names(*carried, "removals");
    if (!user || !room || !removals) return std::nullopt;
    return RoomNews{
        .kind = static_cast<RoomNews::Kind>(*kind), .user = *user, .room = *room, .removals = *removals};
}

}  // namespace common
