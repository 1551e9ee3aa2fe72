/*
 * Drives the single-player game by touch and reads the app's own state to learn which word was
 * dealt. Decks and deal counters sit in app().Game, both indexed by category number minus one.
 * stack() reorders a deck and so must run before the round starts, play() goes from the main menu
 * to the board, and word() then supplies the answer from which solve() and miss() choose their
 * keys.
 */
#include "support/solo_player.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/text.hpp"
#include "shell/app.hpp"
#include "solo/adivinanza.hpp"

namespace support {

using namespace std::chrono_literals;

namespace {

// The two flags overwrite whatever the record says, so a test's JSON need hold only what the test
// is about. Malformed JSON throws from parse, before any player exists.
Device withRecord(Device device, const std::string& json) {
    nlohmann::json record = nlohmann::json::parse(json);
    record["bienvenida"] = true;
    record["checkedYoutube"] = true;
    device.record = record.dump();
    device.settings.advertKey.clear();
    return device;
}

// Gives the keys in the order their letters first appear, each one once. Letters are mapped by
// teclaDe before the comparison, so two letters that share a key still give a single press.
std::string keysOf(const std::string& answer) {
    std::string keys;
    for (const char32_t letter : common::decode(answer)) {
        const std::string key = common::encode(solo::teclaDe(letter));
        if (letter != U' ' && keys.find(key) == std::string::npos) keys += key;
    }
    return keys;
}

}  // namespace

SoloPlayer::SoloPlayer(const std::string& record, Device device)
    : Player(withRecord(std::move(device), record)) {
    wait(7s);
}

int SoloPlayer::stack(const std::string& answer) {
    for (const common::Categoria& category : common::categorias) {
        std::vector<int>& deck = app().Game.PaquetePalabras.at(category.numero - 1);
        // The counter is the number of words already dealt, so it is also the offset of the next
        // one. With a counter of 3, offset 2 is the current word, as word() reads it, and offset 3
        // is the next.
        const auto next = deck.begin() + app().Game.tpalabras.at(category.numero - 1);
        const auto found = std::find_if(next, deck.end(), [&](int index) {
            // Decks hold indexes that count from 1, hence the subtraction. The given answer must
            // already be in upper case to match.
            return common::upper(app().palabras.lista(category.numero).at(index - 1).respuesta) == answer;
        });
        if (found == deck.end()) continue;
        // A swap keeps each index in the deck exactly once, and words already dealt stay where
        // they are because the search began at the next one.
        std::iter_swap(next, found);
        return category.numero;
    }
    // This marks the test as failed but does not stop it, so a category that can be opened is
    // still returned.
    ADD_FAILURE() << "no deck has " << answer;
    return 1;
}

void SoloPlayer::openCategories() {
    waitAndPress("modosolitario.png");
    wait(1600ms);
}

void SoloPlayer::pressShield(int category) {
    const std::string name(common::buscaCategoria(category)->nombre);
    const double y = app().H - 150;
    // Each drag moves the row 100 units to the left. After 30 tries the press below is made
    // anyway.
    for (int tries = 0; tries < 30 && !sees(name); ++tries) {
        pilot().drag({250, y}, {150, y}, 1s);
        wait(1s);
    }
    press(name);
}

void SoloPlayer::play(int category) {
    openCategories();
    pressShield(category);
    wait(2500ms);
    dismissMiniHint();
}

void SoloPlayer::playNext() {
    press("botones/17.png");
    dismissMiniHint();
}

void SoloPlayer::dismissMiniHint() {
    wait(2100ms);
    tap(app().centro);
    wait(2600ms);
}

common::EntradaPalabra SoloPlayer::word() const {
    const int category = app().MASTER.idjuego;
    const shell::Registro& game = app().Game;
    // The counter has already moved past the current word, so it takes a second subtraction to
    // reach it. Before the first deal, at() throws.
    const int index = game.PaquetePalabras.at(category - 1).at(game.tpalabras.at(category - 1) - 1);
    const common::EntradaPalabra& entry = app().palabras.lista(category).at(index - 1);
    return {common::upper(entry.respuesta), entry.definicion};
}

void SoloPlayer::pressKeys(const std::string& keys) {
    for (const char key : keys) press(std::string(1, key));
}

void SoloPlayer::miss(int times) {
    const std::string hits = keysOf(word().respuesta);
    // Goes from Z down, passing over keys that would hit and keys no longer on screen. For CASA
    // with a full keyboard, miss(2) presses Z and Y.
    for (char key = 'Z'; key >= 'A' && times > 0; --key) {
        if (hits.find(key) != std::string::npos || !sees(std::string(1, key))) continue;
        press(std::string(1, key));
        --times;
    }
    EXPECT_EQ(times, 0) << "not enough wrong keys";
}

void SoloPlayer::solve() {
    pressKeys(keysOf(word().respuesta));
}

}  // namespace support
