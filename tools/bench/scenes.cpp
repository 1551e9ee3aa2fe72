/*
 * Each scene builds its own Rig, plays unmeasured up to the moment of interest, and returns the
 * frames measured from there. The solo scenes share one path: open the categories, start a round,
 * wait for the board, then decide the round by keys. The match adds a local server and a second
 * game, which is stepped between the measured frames. playTenRounds() goes the same solo way but
 * measures nothing itself, as it is run for its peak memory.
 */
#include "bench/scenes.hpp"

#include <array>

#include "app/juego.hpp"
#include "pilot/errands.hpp"
#include "server/sandbox/local_server.hpp"
#include "shell/app.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;
using pilot::kCredits, pilot::kReturningPlayer;

constexpr const char* kAboutToLevelUp = R"({"bienvenida":true,"checkedYoutube":true,"xp":2999})";
constexpr const char* kNextRound = "botones/17.png";
constexpr platform::Vec kNowhere{160, 5};

enum class Outcome { Win, Lose };

void openCategories(Rig& rig) {
    rig.pass(kCredits);
    rig.pilot().press("modosolitario.png");
}

// The tap must come after the clue has appeared, and the second wait gives the board time to be
// ready for keys.
void awaitBoard(Rig& rig) {
    rig.pass(6s);
    rig.pilot().tap(kNowhere);  // puts the clue away
    rig.pass(3s);
}

void startFirstRound(Rig& rig) {
    openCategories(rig);
    rig.pass(2s);
    rig.pilot().press(std::string(common::buscaCategoria(1)->nombre));
    awaitBoard(rig);
}

// Keys that come after the deciding one are ignored by the round.
void decideRound(Rig& rig, Outcome outcome) {
    const std::string answer = pilot::soloAnswer(rig.pilot());
    for (char key = 'A'; key <= 'Z'; ++key) {
        // Winning presses just the keys that uncover a letter, losing just those that do not. For
        // CASA that is A, C and S, against B, D, E and so on.
        if (pilot::uncovers(key, answer) == (outcome == Outcome::Win)) pilot::pressKey(rig.pilot(), key);
    }
}

Frames menu() {
    Rig rig(kReturningPlayer);
    rig.pass(kCredits);
    return rig.measure(10s);
}

Frames categories() {
    Rig rig(kReturningPlayer);
    openCategories(rig);
    int frame = 0;
    return rig.measure(10s, [&] {
        // A flick along the row of knights every two seconds.
        const int step = frame++ % 60 - 50;
        // Of every 60 frames the first 50 have a negative step and touch nothing. Step 0 puts the
        // finger down at x 280, steps 1 to 8 drag it left by 25 each, and step 9 lifts it at 55.
        const platform::Vec finger{280 - 25 * step, 400};
        if (step == 0) rig.pilot().down(finger);
        if (step > 0) step < 9 ? rig.pilot().move(finger) : rig.pilot().up(finger);
    });
}

Frames execution() {
    Rig rig(kReturningPlayer);
    startFirstRound(rig);
    decideRound(rig, Outcome::Lose);
    return rig.measure(6400ms);
}

Frames levelUp() {
    Rig rig(kAboutToLevelUp);
    startFirstRound(rig);
    decideRound(rig, Outcome::Win);
    // Passes over the end of the round, so that the measured stretch begins later, 2.2 seconds
    // after the last key.
    rig.pass(2200ms);
    return rig.measure(5500ms);
}

// From the card to the first seconds of the result. The other game moves off the stopwatch.
Frames match() {
    // Declared first so that it is destroyed last, after both games that are connected to it.
    server::LocalServer server;
    platform::Settings settings = platform::Settings::load();
    settings.useServer(server.url());
    settings.useChat(server.chatAddress());

    Rig rig(kReturningPlayer, settings);
    const server::TemporaryFolder data;
    pilot::Pilot rival({.settings = settings,
                        .dataDir = data.path(),
                        .seed = 2,
                        .record = kReturningPlayer,
                        .log = [](std::string_view) {}});
    std::string answer;
    for (const auto& [player, name] : {std::pair{&rival, "Beto"}, {&rig.pilot(), "Ana"}}) {
        player->wait(kCredits);
        pilot::signUp(*player, name);
        // Listening starts before the player asks for a match, so that the first deal is not
        // missed. Both players write to the same answer, and the latest deal stands.
        pilot::overhearDeals(*player, [&answer](const std::string& dealt) { answer = dealt; });
        pilot::awaitAndPress(*player, "modomultijugador.png");
        pilot::awaitAndPress(*player, "JUGAR AHORA!");
        player->wait(pilot::kFrame);
    }

    // Whoever has the first turn keeps it to the end, with every key right.
    char key = 'A';
    int frame = 0;
    const Frames frames = rig.measure(30s, [&] {
        // One frame for the rival per measured frame keeps the two games at the same pace.
        rival.wait(pilot::kFrame);
        pilot::Pilot& mover = rival.find("JUEGA") ? rival : rig.pilot();
        // Tries a key every 20th frame, and only if the mover's screen shows that it is its turn.
        // When neither does, the mover falls to the measured player and this second look turns it
        // away.
        if (++frame % 20 != 0 || !mover.find("JUEGA")) return;
        while (key < 'Z' && !pilot::uncovers(key, answer)) ++key;
        // The key moves on after the press, so the next search starts past it. For CASA the
        // presses are A, C, then S.
        pilot::pressKey(mover, key++);
    });
    // Without this check, a match that stalled would still give plausible figures.
    if (!rig.pilot().find("REVANCHA")) throw std::runtime_error("the match did not end");
    return frames;
}

}  // namespace

std::span<const Scene> scenes() {
    // Static, because the span returned only points at the array.
    static constexpr std::array kScenes{Scene{"menu", menu}, Scene{"category screen", categories},
                                        Scene{"execution", execution}, Scene{"level-up", levelUp},
                                        Scene{"match", match}};
    return kScenes;
}

void playTenRounds() {
    Rig rig(kReturningPlayer);
    startFirstRound(rig);
    const shell::Registro& Game = rig.pilot().juego().app().Game;
    for (int round = 1; round <= 10; ++round) {
        // Rounds 3, 6 and 9 are lost and the other seven won, so both endings add to the memory
        // measured.
        decideRound(rig, round % 3 == 0 ? Outcome::Lose : Outcome::Win);
        rig.pass(15s);
        rig.pilot().press("botones/09.png");  // closes the advert, if one came
        rig.pilot().press(kNextRound);
        awaitBoard(rig);
        // The count includes the round just dealt: after round 1 it must be 2. This catches a
        // press that did not lead on to the next round.
        if (Game.palabrasvistas != round + 1) throw std::runtime_error("the next round did not start");
    }
}

}  // namespace bench
