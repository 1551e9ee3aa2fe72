/*
 * Chooses what one finger touches and carries the touch out. touchSomething() surveys the screen,
 * weighs each target by the mood, the answer being played and how often it was touched in this
 * mood, and draws one; use() then makes it a tap, a drag, a slow press or a sign-in. Slow gestures
 * let the whole world run while the finger is down. Chance comes from the shared `random_`, so the
 * order of the draws is part of what a seed replays.
 */
#include "monkey/hand.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "pilot/errands.hpp"
#include "shell/app.hpp"

namespace monkey {
namespace {

using platform::Vec;
using Names = std::set<std::string_view>;

constexpr std::string_view kCross = "botones/09.png";
const Names kWaysOut{kCross,         "botones/14.png", "botones/16.png", "cadena.png", "botones/20.png",
                     "Si, Me Rindo", "Estoy Seguro",   "CANCELAR",       "Cancelar",   "LOBBY"};

// After these there is little left to play.
const Names kSpoilsports{"Me Voy", "BLOQUEAR", "SILENCIAR"};

// Homesick copies kWaysOut, so that set has to be defined above this one. A mood needs an entry
// even if it is empty, since appealOf() looks it up with at(), which throws on a missing key.
const std::map<Mood, Names> kFavourites{
    {Mood::Solo, {"modosolitario.png", "botones/17.png", "botones/12.png"}},
    {Mood::Online,
     {"modomultijugador.png", "JUGAR AHORA!", "botones/25.png", "Entrar", "REVANCHA", "Iniciar Sesión"}},
    {Mood::Social,
     {"botones/21.png", "botones/11.png", "botones/12.png", "botones/18.png", "botones/06.png"}},
    {Mood::Wild, {}},
    {Mood::Homesick, kWaysOut},
};

bool isKey(const Target& target) {
    return target.name.size() == 1 && target.name[0] >= 'A' && target.name[0] <= 'Z';
}

std::string describe(std::string_view gesture, Vec at) {
    return fmt::format("{} at {:.0f},{:.0f}", gesture, at.x, at.y);
}

}  // namespace

void Hand::setMood(Mood mood) {
    mood_ = mood;
    touched_.clear();
    if (mood != Mood::Online) return;
    // Strangers meet only on the same terms.
    phone_.app().Game.apuestaseleccionada = 1;
    phone_.app().Game.categoriaseleccionada.reset();
}

double Hand::appealOf(const Target& target) const {
    const auto times = touched_.find(target.name);
    const double novelty = 1.0 / (1 + (times == touched_.end() ? 0 : times->second));
    const bool favourite = kFavourites.at(mood_).contains(target.name);
    // The square wears a way out down: untouched it weighs 1000, after 31 touches 1000/1024, about
    // as much as any other untouched target. So a button that leads nowhere does not hold the
    // finger for ever.
    if (mood_ == Mood::Homesick) return novelty * novelty * (favourite ? 1000 : 1);
    if (kSpoilsports.contains(target.name)) return 0.04;
    if (favourite) return mood_ == Mood::Social ? 8 : 30;

    if (isKey(target)) {
        // Outside Solo the two dealt answers are joined, so a key that uncovers a letter of either
        // weighs 5. While no answer is known, every key weighs 0.6.
        const std::string answers = mood_ == Mood::Solo ? pilot::soloAnswer(phone_.pilot())
                                                        : phone_.dealt + world_.otherThan(phone_).dealt;
        return pilot::uncovers(target.name[0], answers) ? 5 : 0.6;
    }
    if (mood_ == Mood::Wild) return 0.2 + 2 * novelty;
    if (kWaysOut.contains(target.name)) return target.name == kCross ? 1 : 0.1;
    return 0.3 + 2 * novelty;
}

const Target& Hand::choose(const std::vector<Target>& targets) {
    std::vector<double> upTo;
    upTo.reserve(targets.size());
    for (const Target& target : targets) upTo.push_back((upTo.empty() ? 0 : upTo.back()) + appealOf(target));
    // Weights 30, 2.3 and 0.1 give running totals 30, 32.3 and 32.4, and a draw of 31 lands on the
    // second. The draw stays below the last total, so upper_bound() finds an entry, provided that
    // `targets` is not empty.
    const double draw = upTo.back() * random_.between(0, 99'999) / 100'000;
    return targets[std::ranges::upper_bound(upTo, draw) - upTo.begin()];
}

std::string Hand::touchSomething() {
    const std::vector<Target> targets = targetsOn(phone_.platform().display);
    if (targets.empty()) return tapAnywhere();
    const Target& target = choose(targets);
    // With nothing else to touch, even the least appealing way out would be taken at once.
    if (mood_ == Mood::Online && kWaysOut.contains(target.name) && target.name != kCross &&
        !random_.oneIn(15))
        return tapAnywhere();
    ++touched_[target.name];
    use(target);
    return describe('"' + target.name + '"', target.at);
}

void Hand::use(const Target& target) {
    pilot::Pilot& pilot = phone_.pilot();
    if (target.scrolls) return drag(target.at, {random_.between(-200, 200), random_.between(-200, 200)});
    if (target.name == "cadena.png") return drag(target.at, {0, 80});
    // The form is filled in before it is sent. Without the password field on the screen, the same
    // names are tapped like any other target.
    if (pilot.find("Contraseña") && (target.name == "Entrar" || target.name == "Crear cuenta")) {
        return pilot::submitSignIn(pilot, phone_.name(), target.name);
    }
    if (mood_ == Mood::Homesick || !random_.oneIn(8))
        return pilot.tap(target.at + Vec{random_.between(-2, 2), 0});

    // Whatever happens while the finger is down may take the button away from under it.
    pilot.down(target.at);
    world_.wait(Millis{random_.between(30, 900)});
    // The wait may have restarted the phone, which destroys the old pilot, so the pilot is asked
    // for again instead of using the reference above.
    phone_.pilot().up(target.at);
}

void Hand::drag(Vec from, Vec by) {
    const int steps = random_.between(2, 8);
    phone_.pilot().down(from);
    for (int step = 1; step <= steps; ++step) {
        phone_.pilot().move(from + by * (static_cast<double>(step) / steps));
        world_.wait(pilot::kFrame);
    }
    phone_.pilot().up(from + by);
}

Vec Hand::anywhere() {
    const platform::Size size = phone_.platform().display.size();
    // The braces fix the order of the two draws, first across, then down. Ordinary function
    // arguments would leave it open, and the replay with it.
    return {random_.between(0, static_cast<int>(size.w)), random_.between(0, static_cast<int>(size.h))};
}

std::string Hand::tapAnywhere() {
    const Vec at = anywhere();
    phone_.pilot().tap(at);
    return describe("tap", at);
}

std::string Hand::dragAnywhere() {
    const Vec from = anywhere();
    drag(from, anywhere() - from);
    return describe("drag", from);
}

std::string Hand::fumble() {
    using enum platform::TouchPhase;
    const Vec at = anywhere();
    phone_.platform().display.touch(random_.pick(std::array{Began, Moved, Ended, Cancelled}), at);
    return describe("fumble", at);
}

}  // namespace monkey
