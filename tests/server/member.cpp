/*
 * Turns a player's actions into the requests and chat lines that the server expects. Registration
 * supplies the id and the cookie that the HTTP calls use, and the cookie in turn buys the ticket
 * that opens a chat connection. The chat pointer stays empty until connect, so whisper needs a
 * connected player.
 */
#include "server/member.hpp"

#include <fmt/core.h>

#include "server/player_id.hpp"

namespace server::test {
namespace {

// The script is appended as it stands, so a name with a leading slash gives a double one:
// "/getreward.php" becomes "/vuzezezuruza/php//getreward.php".
std::string target(const std::string& script, const common::Query& query) {
    return fmt::format("/vuzezezuruza/php/{}?{}", script, common::formatQuery(query));
}

}  // namespace

Reply signIn(std::uint16_t port, const std::string& path, const std::string& name,
             const std::string& password) {
    return ask(port, {.target = path, .body = common::formatQuery({{"name", name}, {"password", password}})});
}

Member::Member(std::uint16_t httpPort, const std::string& name) : port(httpPort) {
    const Reply reply = signIn(port, "/auth/register", name);
    id = reply.json().at("id");
    // The chat id is worked out from the login id with the server's own functions; an id that does
    // not parse throws here.
    chatId = server::chatId(parseLoginId(id).value());
    cookie = reply.cookie();
}

Reply Member::call(const std::string& script, const common::Query& query) const {
    return ask(port, {.target = target(script, query), .cookie = cookie});
}

Reply Member::upload(const std::string& script, const std::string& record, common::Query query) const {
    // The query was taken by value, so the player's id can be added without touching the caller's.
    query.emplace_back("idlogueo", id);
    return ask(port, {.method = "PUT", .target = target(script, query), .cookie = cookie, .body = record});
}

Reply Member::actOn(const Member& other, const std::string& script, common::Query query) const {
    query.insert(query.end(), {{"desde", id}, {"hacia", other.id}});
    return call("versus/" + script, query);
}

void Member::block(const Member& other, const std::string& decision) const {
    EXPECT_EQ(actOn(other, "usuariobloqueado.php", {{"decision", decision}}).status, 200);
}

void Member::befriend(const Member& other) const {
    actOn(other, "solicitudamistad.php");
    // Takes the first message of the inbox, so the request must be the first one there.
    const std::string request = other.inbox().at(0).at("id").dump();
    EXPECT_EQ(
        other.call("friends.php", {{"idlogueo", other.id}, {"amigos", id}, {"idmensaje", request}}).body,
        "1");
}

Reply Member::claim(int coins) const {
    return call("/setreward.php", {{"idlogueo", id}, {"coronas", std::to_string(coins)}, {"pistas", "2"}});
}

std::string Member::ticket() const {
    return ask(port, {.target = "/chat/ticket", .cookie = cookie}).json().at("ticket");
}

std::unique_ptr<Wire> Member::open(const LocalServer& server, const std::string& verb) const {
    auto wire = std::make_unique<Wire>(server.chatPort());
    // Fetches a new ticket for every connection, since a used one is refused.
    wire->send(fmt::format("{}\t{}\t{}\t{}\n", verb, id, ticket(), server.settings().connectKey));
    // Reading the greeting here means that the caller's first read gets what comes after it.
    EXPECT_EQ(wire->readLine(), "WELCOME\t" + chatId);
    return wire;
}

void Member::whisper(const Member& to, const std::string& text) {
    chat->send(fmt::format("TO\t{}\t{}\n", to.chatId, text));
    // Whatever had arrived for the sender is read and thrown away. Tests that need those lines, or
    // expect a refusal, use chat->send instead.
    chat->sync();
}

void ThreePlayers::connectAll() {
    for (Member* member : {&ana, &beto, &cleo}) member->connect(server);
    // Reading starts only after the last arrival, so the counts caused by all three are gone
    // before a test looks at its lines.
    for (Member* member : {&ana, &beto, &cleo}) member->chat->sync();
}

std::vector<Json> column(const Json& rows, const std::string& key) {
    std::vector<Json> values;
    for (const Json& row : rows) values.push_back(row.at(key));
    return values;
}

}  // namespace server::test
