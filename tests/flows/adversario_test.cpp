// Honest games against a third party who speaks to the server by hand: the server must settle only what the
// honest game agreed to, and keep its match going.
#include <algorithm>
#include <array>
#include <cerrno>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/member.hpp"
#include "shell/app.hpp"
#include "support/duelist.hpp"

namespace {

using namespace std::chrono_literals;
using server::test::Member;
using support::Duelist;
using support::Standing;

constexpr Standing kUntouched{};
constexpr const char* kFortune = "1000000000000";
constexpr const char* kXavi = "Xavi";

// An account that talks to the relay line by line, and keeps every line that it hears.
class Attacker {
public:
    explicit Attacker(const server::LocalServer& server) : member_(server.httpPort(), kXavi) {
        member_.connect(server);
        listen();
    }

    const Member& member() const { return member_; }

    // Whole lines, as the socket takes them: several may go in one write.
    void write(const std::string& lines) {
        member_.chat->send(lines);
        listen();
    }

    // The first line heard that holds `part`, while the game plays on.
    std::string awaitLine(Duelist& game, const std::string& part) {
        const auto holds = [&](const std::string& line) { return line.find(part) != line.npos; };
        game.waitUntil([&] {
            listen();
            return std::ranges::any_of(heard_, holds);
        });
        const auto line = std::ranges::find_if(heard_, holds);
        return line == heard_.end() ? std::string() : *line;
    }

    std::int64_t coinsAtTheServer() const { return member_.balances().at("coronas"); }

private:
    void listen() {
        for (std::string& line : member_.chat->sync()) heard_.push_back(std::move(line));
    }

    Member member_;
    std::vector<std::string> heard_;
};

std::string whisper(const std::string& to, const std::string& text) {
    return fmt::format("TO\t{}\t{}\n", to, text);
}

// The value that follows `]key[` in a packet, read as an attacker would.
std::string field(const std::string& packet, const std::string& key) {
    const std::string mark = "]" + key + "[";
    const std::size_t start = packet.find(mark);
    if (start == std::string::npos) return {};
    const std::size_t value = start + mark.size();
    return packet.substr(value, packet.find(']', value) - value);
}

// What an honest game says of its player, by hand.
std::string playerFields(const std::string& code, const Member& who) {
    return fmt::format(
        "]codigo[{}]nombre[{}]idusuario[{}]idmultiplayer[{}]ganados[0]perdidos[0"
        "]patibuleraseleccionada[1]caraseleccionada[0",
        code, kXavi, who.id, who.chatId);
}

// A whole invitation, with every field that an honest game sends.
std::string invitation(const Member& from, const Duelist& to, int bet) {
    return playerFields("invitacionajuego", from) +
           fmt::format(
               "]idpartida[0]turno[{}]palabra[OSO]pista[Come miel.]apuesta[{}]categoriajuego[5"
               "]categoriabase[100]ncategoria[animales]totalletras[3]roompartida[{}-{}123",
               to.id(), bet, from.id, to.id());
}

// An invitation that no game would read, but whose terms a careless referee takes as the last word.
std::string bareInvitation() {
    return fmt::format("]codigo[invitacionajuego]idpartida[0]apuesta[{}", kFortune);
}

void claimWin(const Member& winner, const Duelist& loser, const std::string& matchId,
              const std::string& bet) {
    winner.call("versus/updateresultado.php", {{"idjugador1", winner.id},
                                               {"idjugador2", loser.id()},
                                               {"idpartida", matchId},
                                               {"apuesta", bet},
                                               {"nombre1", kXavi},
                                               {"nombre2", loser.app().Game.nombre}});
}

// The honest game gives up on a silent opponent, and tells its player that nothing was at stake.
void expectAbortedUntouched(Duelist& game) {
    game.waitFor("PARTIDA ABORTADA!");
    EXPECT_TRUE(game.seesPart("nadie PIERDE ni GANA"));
    game.waitAndPress("Entendido!");
    game.waitFor("JUGAR AHORA!");
    game.wait(2s);
    EXPECT_EQ(game.standingAtTheServer(), kUntouched);
    EXPECT_EQ(game.standing(), kUntouched);
}

class Adversario : public testing::Test {
protected:
    Adversario() { vera.enterLobby(); }

    server::LocalServer server;
    Duelist vera{server, "Vera", {.seed = 1}};
};

// Right after answering a real deal, the attacker proposes a fortune, which the honest game drops, and then
// takes the game's start of the real match for his own fortune's acceptance.
TEST_F(Adversario, ARandomMatchIsSettledOnlyForTheDealtBet) {
    Attacker xavi(server);
    const Member& x = xavi.member();
    const auto search = x.call("versus/partidamanager.php", {{"solicitud", "buscapartida"},
                                                             {"tipo", "1"},
                                                             {"jugadoridmultiplayer", x.chatId},
                                                             {"idjugador", x.id},
                                                             {"categoria", "100"},
                                                             {"apuesta", "100"}});
    ASSERT_EQ(search.json().at("existe"), false);

    vera.press("JUGAR AHORA!");
    const std::string deal = xavi.awaitLine(vera, "]codigo[pasarmisdatos]");
    ASSERT_EQ(field(deal, "apuesta"), "100");
    xavi.write(whisper(vera.chatId(), playerFields("devuelvomisdatos", x)) +
               whisper(vera.chatId(), bareInvitation()));
    const std::string start = xavi.awaitLine(vera, "]codigo[iniciarpartida]");
    EXPECT_EQ(field(start, "roompartida"), field(deal, "idpartida"));

    claimWin(x, vera, "0", kFortune);
    expectAbortedUntouched(vera);
    EXPECT_EQ(xavi.coinsAtTheServer(), 1000);
}

// The game shows the first invitation's bet and accepts it; the bare one that came after must not count.
TEST_F(Adversario, AnInvitationIsSettledOnlyForTheBetThatThePlayerSaw) {
    Attacker xavi(server);
    const Member& x = xavi.member();
    xavi.write(whisper(vera.chatId(), invitation(x, vera, 100)));
    vera.waitForPart("La Apuesta es de 100 Coronas");
    xavi.write(whisper(vera.chatId(), bareInvitation()));
    vera.wait(700ms);
    EXPECT_TRUE(vera.seesPart("La Apuesta es de 100 Coronas"));

    vera.press("Entrar");
    xavi.awaitLine(vera, "]codigo[iniciarpartida]");
    claimWin(x, vera, "0", kFortune);
    expectAbortedUntouched(vera);
    EXPECT_EQ(xavi.coinsAtTheServer(), 1000);
}

// A stranger's connection to the relay, written to as fast as the socket takes it.
class Flood {
public:
    Flood(const server::LocalServer& server, const Member& stranger)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(server.chatPort()),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::ignore = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        pour(
            fmt::format("HELLO\t{}\t{}\t{}\n", stranger.id, stranger.ticket(), server.settings().connectKey));
        read();  // the welcome, at least
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;
    ~Flood() { ::close(socket_); }

    // The bytes that the server took before it stopped taking them.
    std::size_t pour(std::string_view bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t written = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) break;
            sent += static_cast<std::size_t>(written);
        }
        return sent;
    }

    // Whether the server has closed the connection, once it has said what it had to.
    bool cutOff() {
        while (read() > 0) continue;
        return errno != EAGAIN;
    }

private:
    ssize_t read() {
        std::array<char, 4096> chunk{};
        errno = 0;
        return ::recv(socket_, chunk.data(), chunk.size(), 0);
    }

    int socket_;
};

class Inundacion : public Adversario {
protected:
    Inundacion() {
        vera.keepPaceWith(walter);
        walter.enterLobby();
    }

    // Walter waits, so Vera finds him and deals.
    void meet() {
        walter.press("JUGAR AHORA!");
        walter.waitFor("Esperando al Oponente");
        vera.press("JUGAR AHORA!");
        for (Duelist* player : both) player->waitFor("¡PREPÁRATE!");
        deal = common::recibepaquete(walter.received("]palabra[").back());
        starter().waitFor("JUEGA");
        rival(starter()).waitFor("ESPERA");
    }

    Duelist& starter() { return deal.texto("turno") == vera.id() ? vera : walter; }
    Duelist& rival(const Duelist& player) { return &player == &vera ? walter : vera; }

    // By the last tile, and then both go back to the lobby.
    void playOut(Duelist& winner) {
        if (&winner != &starter()) starter().miss(deal.texto("palabra"));
        winner.waitFor("JUEGA");
        winner.solve(deal.texto("palabra"));
        for (Duelist* player : both) player->waitFor("REVANCHA");
        vera.wait(3s);
        for (Duelist* player : both) {
            while (player->seesPart("Subiste") || player->seesPart("Desbloqueado")) {
                player->tap({160, 5});
                player->wait(2s);
            }
            player->press("LOBBY");
        }
        for (Duelist* player : both) player->waitFor("JUGAR AHORA!");
        vera.wait(2s);
    }

    Duelist walter{server, "Walter", {.seed = 2}};
    const std::array<Duelist*, 2> both{&vera, &walter};
    common::Paquete deal;
};

// The relay must stop the one who floods, not the one who is flooded, nor his opponent.
TEST_F(Inundacion, AStrangerWhoFloodsAPlayerInMidMatchIsCutOffAndTheMatchEndsAsPlayed) {
    meet();
    const Member sixto(server.httpPort(), "Sixto");
    Flood flood(server, sixto);
    const std::string line = whisper(vera.chatId(), std::string(900, 'z'));
    std::string torrent;
    for (int i = 0; i < 20'000; ++i) torrent += line;
    flood.pour(torrent);

    EXPECT_TRUE(flood.cutOff());
    vera.wait(7s);
    bool abandoned = false;
    for (Duelist* player : both) {
        abandoned |= player->seesPart("por Abandono");
        EXPECT_FALSE(player->seesPart("por Abandono")) << player->app().Game.nombre;
    }
    if (abandoned) return;

    playOut(vera);
    EXPECT_EQ(vera.standingAtTheServer(), (Standing{.coins = 1100, .wins = 1}));
    EXPECT_EQ(walter.standingAtTheServer(), (Standing{.coins = 900, .losses = 1}));
    EXPECT_EQ(vera.standing(), (Standing{.coins = 1100, .wins = 1}));
    EXPECT_EQ(walter.standing(), (Standing{.coins = 900, .losses = 1}));
}

}  // namespace
