/*
 * Takes a player's uploaded record from the request body, and stores it as his cloud copy along
 * with the progress figures found in it. Both entry points read and check the whole upload before
 * they write, so a refused record leaves the stored copy as it was. The login upload saves nothing
 * when a copy exists and the player has not asked to overwrite it, and answers with the kept copy
 * instead.
 */
#include "server/scripts/records.hpp"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int kDeepestRecord = 32;
constexpr std::size_t kLongestEmail = 254;

struct Upload {
    CloudCopy copy;
    Progress progress;
};

[[noreturn]] void refuseRecord(const std::string& reason) {
    throw Refusal(Status::BadRequest, "invalid record: " + reason);
}

Json parseRecord(std::string_view body) {
    // The callback runs during the parse, so its exception stops a deeply nested body before the
    // rest is built.
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepestRecord) refuseRecord("nested too deeply");
        return true;
    };
    // The parser takes a zero byte for the end, and would not look at what follows it.
    if (body.find('\0') != body.npos) refuseRecord("holds a zero byte");
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // is refused by the next check.
    Json record = Json::parse(body, limitDepth, false);
    if (!record.is_object()) refuseRecord("not a JSON object");
    return record;
}

// A missing or non-numeric field gives the fallback, but a number out of range refuses the whole
// record. Fractions are cut off, so 12.9 counts as 12.
std::int64_t amount(const Json& record, const std::string& key, std::int64_t otherwise) {
    const auto field = record.find(key);
    if (field == record.end() || !field->is_number()) return otherwise;
    const auto value = field->get<double>();
    // The range is checked while the value is still a double, because converting one that does not
    // fit the integer is undefined.
    if (value < 0 || value > static_cast<double>(kAnyAmount.most)) refuseRecord(key + " is out of range");
    return static_cast<std::int64_t>(value);
}

Upload readUpload(const Call& call) {
    const Json record = parseRecord(call.body);
    // The query's xp goes before the record's. The record's own is still read as the argument of
    // value_or, so one out of range refuses the upload either way.
    return {.copy = {.email = call.params.text("email", kLongestEmail),
                     .record = std::string(call.body),
                     .uploaded = call.now},
            .progress = {.xp = call.params.optionalInteger("xp").value_or(amount(record, "xp", 0)),
                         .level = amount(record, "nivel", 1),
                         .wordsSeen = amount(record, "palabrasvistas", 0)}};
}

void save(const Call& call, const Upload& upload) {
    call.store.players().saveCloudCopy(call.caller, upload.copy);
    call.store.players().setProgress(call.caller, upload.progress);
}

Json loginReply(std::string_view outcome, const Player& player, const CloudCopy& copy) {
    const Json row{{"idlogueo", loginId(player.id)},
                   {"idjugador", playerNumber(player.id)},
                   {"nombre", player.name},
                   {"email", copy.email},
                   {"ganados", player.wins},
                   {"perdidos", player.losses},
                   {"coronas", player.coins},
                   {"fecha", dateText(copy.uploaded)},
                   {"file", copy.record}};
    return {{"proceso", outcome}, {"data", Json::array({row})}};
}

}  // namespace

Json logInWithRecord(const Call& call) {
    const Upload upload = readUpload(call);
    const bool overwrite = call.params.find("sobreescribe") && call.params.flag("sobreescribe");
    Players players = call.store.players();
    players.markSeen(call.caller, call.now);

    // The progress stays as it was too, since save() is what sets both.
    if (const auto kept = players.cloudCopy(call.caller); kept && !overwrite) {
        return loginReply("en espera", players.get(call.caller), *kept);
    }
    save(call, upload);
    return loginReply("guardado", players.get(call.caller), upload.copy);
}

Json updateRecord(const Call& call) {
    save(call, readUpload(call));
    call.keepPushToken();
    call.store.players().markSeen(call.caller, call.now);
    return success();
}

}  // namespace server
