// The key screens, shot at two phones' sizes and held against the pictures stored beside this test.
// Each journey is the same touches on the same clock and seed, so it catches every screen at the same moment.
#include <array>
#include <string_view>
#include <utility>

#include "platform/platform.hpp"
#include "screens/album.hpp"
#include "screens/fixed_word.hpp"
#include "shell/app.hpp"
#include "support/duelist.hpp"
#include "support/solo_player.hpp"

namespace {

using namespace std::chrono_literals;
using screens::Album;
using support::Duelist;
using support::Player;
using support::SoloPlayer;

// Words whose answers stay, whatever becomes of their lists' definitions.
constexpr const char* kWon = "TIGRE";
constexpr const char* kLost = "LEÓN";
const common::EntradaPalabra kDealt{"GUILLOTINA", "Máquina que corta cabezas. La tuya, si no aciertas."};

struct Phone {
    platform::Size pixels;
    const char* name;

    friend std::ostream& operator<<(std::ostream& out, const Phone& phone) { return out << phone.name; }
};

class Screens : public testing::TestWithParam<Phone> {
protected:
    support::Device device(std::uint64_t seed = 1) const {
        return {.seed = seed, .pixels = GetParam().pixels};
    }

    Album album{GetParam().pixels};
};

// What the word lists' growth changes, which others lengthen and reword at will: the definition on the end
// screen, whose box is centred on the text and starts where it does, and the counts of words, which are
// centred and take this much room at most.
std::vector<platform::Bounds> listDependent(const Player& player, const std::string& definition = {}) {
    constexpr platform::Size kDefinition{214, 134};
    constexpr std::array<std::pair<std::string_view, double>, 2> kCounts{
        {{" palabras", 84}, {"PALABRAS VISTAS", 210}}};
    std::vector<platform::Bounds> areas;
    const auto centred = [&areas](const platform::Bounds& at, platform::Size size) {
        areas.push_back({at.centre().x - size.w / 2, at.top, at.centre().x + size.w / 2, at.top + size.h});
    };
    if (!definition.empty()) centred(player.find(definition).bounds, kDefinition);
    for (const platform::VisibleNode& node : player.pilot().scene()) {
        for (const auto& [part, width] : kCounts) {
            if (node.text.find(part) != std::string::npos)
                centred(node.bounds, {width, node.bounds.height()});
        }
    }
    return areas;
}

// Chance from here on as if from a start. The start-up shuffles decks as long as the word lists, so what it
// leaves of chance changes with every word added.
void reseed(Player& player, std::uint64_t seed) {
    player.platform().random = platform::Random(seed);
}

// The board that follows, with the mini hint put away.
void dismissMiniHint(Player& player) {
    player.wait(2100ms);
    player.tap(player.app().centro);
    player.wait(2600ms);
}

void closeWith(Player& player, const std::string& button) {
    player.waitAndPress(button);
    player.wait(1500ms);
}

TEST_P(Screens, OfTheSinglePlayerGame) {
    {
        Player newcomer(device());
        newcomer.waitFor("Empezar a Jugar!");
        newcomer.wait(1s);
        album.expect(newcomer, "welcome");
    }
    SoloPlayer player("{}", device());
    reseed(player, 1);
    album.expect(player, "menu");
    player.openCategories();
    album.expect(player, "categories", listDependent(player));

    player.pressShield(player.stack(kWon));
    player.wait(2500ms);
    dismissMiniHint(player);
    album.expect(player, "round");
    player.solve();
    player.waitFor("Completaste la Palabra");
    player.wait(3s);
    album.expect(player, "end", listDependent(player, player.word().definicion));

    player.stack(kLost);
    player.playNext();
    player.miss(8);
    player.wait(2600ms);
    album.expect(player, "execution");
    player.waitFor("Tu Palabra Era:");
    closeWith(player, "botones/14.png");

    closeWith(player, "botones/12.png");
    album.expect(player, "shop");
    closeWith(player, "botones/09.png");
    closeWith(player, "botones/18.png");
    album.expect(player, "settings");
}

TEST_P(Screens, OfAnOnlineMatch) {
    server::LocalServer server;
    const auto connected = [this](std::uint64_t seed) {
        support::Device phone = device(seed);
        phone.network = [] { return std::make_unique<screens::FixedWord>(kDealt); };
        return phone;
    };
    Duelist ana(server, "Ana", connected(1));
    Duelist beto(server, "Beto", connected(2));
    ana.keepPaceWith(beto);
    ana.befriend(beto);
    beto.enterLobby();
    ana.enterLobby();
    reseed(ana, 1);
    reseed(beto, 2);
    album.expect(ana, "lobby");

    beto.press("JUGAR AHORA!");
    beto.waitFor("Esperando al Oponente");
    beto.wait(1s);
    album.expect(beto, "waiting-room");
    ana.press("JUGAR AHORA!");
    ana.waitFor("¡PREPÁRATE!");
    ana.wait(1s);
    album.expect(ana, "card");

    const std::vector<std::string> deals = beto.received("]palabra[");
    ASSERT_FALSE(deals.empty());
    const common::Paquete deal = common::recibepaquete(deals.back());
    Duelist& starter = deal.texto("turno") == ana.id() ? ana : beto;
    Duelist& second = &starter == &ana ? beto : ana;
    starter.waitFor("JUEGA");
    second.waitFor("ESPERA");
    starter.wait(3s);
    album.expect(starter, "match");
    starter.solve(kDealt.respuesta);
    starter.waitFor("REVANCHA");
    starter.wait(3s);
    album.expect(starter, "result");
}

INSTANTIATE_TEST_SUITE_P(Phones, Screens,
                         testing::Values(Phone{{640, 1136}, "640x1136"}, Phone{{640, 960}, "640x960"}),
                         [](const auto& phone) { return phone.param.name; });

}  // namespace
