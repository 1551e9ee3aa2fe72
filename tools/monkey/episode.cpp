/*
 * Plays random sessions on two simulated phones that share one server, and throws as soon as a
 * check on a game fails. run mixes stretches, which end with both players back at the main menu,
 * with excursions, which end with both games restarted. In both, act draws one event, reports it
 * to record and lets time pass; record counts the event down, then checks both games and the
 * results they logged. The choices made here come from one seeded generator, so adding or
 * reordering a draw changes the session that a seed gives.
 */
#include "monkey/episode.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "monkey/garble.hpp"
#include "pilot/errands.hpp"
#include "shell/app.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using platform::Size;

constexpr std::array kScreens{Size{640, 1136}, Size{640, 960}, Size{1080, 2400}, Size{1536, 2048}};

// The longest way home is to sit out a match against a player who does nothing.
constexpr int kTouchesToGetHome = 400;
// A bare main menu has about half of each.
constexpr std::size_t kMostObjectsAtHome = 120;
constexpr std::size_t kMostTimersAtHome = 20;

// Two of the five xp values are 0, so about four players in ten start as beginners.
Phone::Desc someone(std::string name, platform::Random& random) {
    const int xp = random.pick(std::array{0, 0, 2900, 30'000, 400'000});
    return {.name = std::move(name),
            .pixels = random.pick(kScreens),
            .record = fmt::format(R"({{"bienvenida":true,"xp":{},"pistas":{}}})", xp, random.between(0, 30))};
}

void require(bool holds, const Phone& phone, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(fmt::format("{}'s game {}", phone.name(), otherwise));
}

void checkAlways(const Phone& phone) {
    const shell::Registro& Game = phone.app().Game;
    require(Game.pistas >= 0 && Game.pistasletra >= 0, phone, "has a negative number of hints");
    require(Game.coronas >= 0 && Game.xp >= 0, phone, "has a negative balance");
    for (const std::string& asset : phone.platform().console.missing())
        require(false, phone, "misses " + asset);
}

// A record must survive a round trip exactly: what is read and written again has to equal the
// saved text.
void checkRecord(const Phone& phone) {
    const std::string saved = phone.pilot().record();
    const auto read = shell::leeRegistro(saved);
    require(read && shell::escribeRegistro(*read) == saved, phone,
            "has a record that it would not read back");
}

// Mostly a brisk pace, with bursts in the middle of a transition and pauses that let timers run out.
Millis pause(platform::Random& random) {
    // One pause in 300 lasts 5 to 40 s; of the rest a quarter take at most 40 ms and the others
    // 100 to 600 ms.
    if (random.oneIn(300)) return Millis{random.between(5000, 40'000)};
    return Millis{random.oneIn(4) ? random.between(0, 40) : random.between(100, 600)};
}

}  // namespace

Episode::Episode(std::uint64_t seed, Tally& tally, bool verbose)
    : random_(seed), tally_(tally), verbose_(verbose), world_([&] {
          // Made in a statement of its own because the order in which function arguments are
          // evaluated is unspecified, and both players draw from random_, which has to be
          // constructed before world_.
          Phone::Desc first = someone("Ana María", random_);
          return World(seed, std::move(first), someone("Beto", random_));
      }()) {}

void Episode::run(int events) {
    if (!random_.oneIn(8)) meet();
    // record does the counting down, and a stretch or excursion is not cut short at zero, so a run
    // may go past events.
    for (eventsLeft_ = events; eventsLeft_ > 0;) random_.oneIn(12) ? excursion() : stretch();
    tally_.count("web requests", world_.weather.requests);
    tally_.count("web requests dropped, late, garbled or refused", world_.weather.faults);
}

void Episode::shoot(const std::filesystem::path& folder) const {
    for (const Phone& phone : world_.phones) phone.pilot().shot(folder / (phone.name() + ".png"));
}

void Episode::meet() {
    world_.wait(pilot::kCredits);
    for (Phone& phone : world_.phones) pilot::signUp(phone.pilot(), phone.name());
    if (!random_.oneIn(3)) pilot::befriend(world_.phones[0].pilot(), world_.phones[1].pilot());
}

void Episode::setMood(Mood mood) {
    using enum Mood;
    hands_[0].setMood(mood);
    // An invitation should also find the other player in the middle of something else.
    hands_[1].setMood(random_.oneIn(4) ? random_.pick(std::array{Solo, Online, Social, Wild}) : mood);
    // Two of the five picks leave the line without faults.
    world_.weather.faultsPerHundred = random_.pick(std::array{0, 0, 3, 10, 40});
}

// Some hundreds of events in one mood, after which both players must be able to reach the main menu.
void Episode::stretch() {
    using enum Mood;
    setMood(random_.pick(std::array{Solo, Solo, Online, Online, Online, Social, Wild}));
    for (int events = random_.between(100, 600); events > 0; --events) act(hands_[random_.between(0, 1)]);

    // A lost reply or a suspended game could keep a player from getting home, so both are ruled
    // out first.
    world_.weather.faultsPerHundred = 0;
    for (Phone& phone : world_.phones) phone.setSuspended(false);
    for (Hand& hand : hands_) goHome(hand);
}

// Into a module that no button leads to. Some are only pictures, with no way out but to start again.
void Episode::excursion() {
    const std::vector<std::string> modules = world_.phones[0].pilot().list();
    const std::string& module = random_.pick(modules);
    for (Phone& phone : world_.phones) {
        phone.pilot().open(module);
        record(phone, "modules opened", module);
    }
    setMood(Mood::Wild);
    for (int events = random_.between(50, 400); events > 0; --events) act(hands_[random_.between(0, 1)]);
    world_.weather.faultsPerHundred = 0;
    for (Phone& phone : world_.phones) world_.restart(phone);
    world_.wait(pilot::kCredits);
}

void Episode::act(Hand& hand) {
    Phone& phone = hand.phone();
    // Each kind of event takes its share of ten thousand.
    auto share = [roll = random_.between(1, 10'000)](int parts) mutable { return (roll -= parts) <= 0; };

    // A suspended phone does nothing else before it resumes. For the others share takes parts off
    // one roll in turn: 1 to 60 suspends, 61 to 210 is a back key, 211 to 610 a blind tap, and
    // what no branch takes becomes an aimed touch.
    if (phone.suspended()) {
        phone.setSuspended(false);
        record(phone, "resumes");
    } else if (share(60)) {
        phone.setSuspended(true);
        record(phone, "suspends");
    } else if (share(150)) {
        phone.pilot().event(platform::SystemEvent::Back);
        record(phone, "back keys");
    } else if (share(400)) {
        record(phone, "blind taps", hand.tapAnywhere());
    } else if (share(400)) {
        record(phone, "blind drags", hand.dragAnywhere());
    } else if (share(200)) {
        record(phone, "half touches", hand.fumble());
    } else if (share(20)) {
        phone.pilot().type(garbled("una clave larga", random_));
        record(phone, "texts typed");
    } else if (share(4)) {
        phone.pilot().textureCount();
        record(phone, "frames drawn");
    } else if (share(10)) {
        world_.server.advance(std::chrono::hours(random_.between(1, 30)));
        record(phone, "leaps of the server's calendar");
    } else if (share(4)) {
        world_.restart(phone);
        record(phone, "games killed");
    } else if (share(world_.weather.faultsPerHundred / 8)) {
        // This and the next two kinds grow with the faults: at 40 per hundred they take 5, 20 and
        // 800 parts, at 3 integer division leaves 0, 1 and 60, and at 0 they do not occur.
        world_.restartServer();
        record(phone, "server restarts");
    } else if (share(world_.weather.faultsPerHundred / 2)) {
        phone.platform().chat->disconnect();
        record(phone, "chat connections cut");
    } else if (share(world_.weather.faultsPerHundred * 20)) {
        record(phone, "whispers repeated late or garbled", replayWhisper(phone));
    } else {
        record(phone, "aimed touches", hand.touchSomething());
    }
    world_.wait(pause(random_));
}

// Tells the other player again something that he has heard before.
std::string Episode::replayWhisper(Phone& from) {
    const Phone& to = world_.otherThan(from);
    // With nothing heard yet no whisper goes out, but the event still counts.
    if (to.heard.empty()) return {};
    std::string text = random_.pick(to.heard).text;
    if (!random_.oneIn(3)) text = garbled(std::move(text), random_);
    from.platform().chat->whisper(to.platform().chat->id(), text);
    return text;
}

// Called once the event has happened. The trace is printed before the checks, so it shows the
// event after which a check failed.
void Episode::record(const Phone& phone, const std::string& kind, const std::string& detail) {
    --eventsLeft_;
    tally_.note(kind, phone.name(), phone.pilot().scene());
    if (verbose_) {
        fmt::print(stderr, "{:>6} {:>8} ms  {:<10}{} {}\n", tally_.events(), world_.weather.now.count(),
                   phone.name(), kind, detail);
    }
    for (const Phone& each : world_.phones) checkAlways(each);
    checkAgreement();
}

// Both games must tell of the same match: one word, one winner, one bet.
void Episode::checkAgreement() {
    auto& [first, second] = world_.phones;
    // More than one match may be waiting, and each pair is removed as it is read, so the loop
    // ends.
    while (const auto ends = pairUp(first.outcomes, second.outcomes, world_.weather.now)) {
        const auto& [mine, theirs] = *ends;
        const std::string match = fmt::format("\"{}\" for {} where {}'s has \"{}\" for {}", mine.word,
                                              mine.bet, second.name(), theirs.word, theirs.bet);
        require(mine.word == theirs.word && mine.bet == theirs.bet, first, "names " + match);
        require(mine.won != theirs.won, first,
                std::string(mine.won ? "won" : "lost") + " along with " + second.name() + "'s " + match);
        checkLedger(*ends);
        tally_.count("matches that both games tell alike");
    }
}

// Every result that the server counts has one of the two as its winner and the other as its loser, once.
void Episode::checkLedger(const std::array<Outcome, 2>& ends) {
    std::array<Counts, 2> counts;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto id = world_.phones.at(i).app().Game.idusuario;
        // Without an id for both players there is nothing to compare, so the check is skipped.
        if (!id) return;
        counts.at(i) = countsAtTheServer(world_.server.dataDir(), *id);
    }
    // Holds while the two play counted matches just against each other: 3 won and 1 lost for the
    // first must stand against 1 won and 3 lost for the second.
    const bool balanced = counts[0].wins == counts[1].losses && counts[1].wins == counts[0].losses;
    require(
        balanced, world_.phones[0],
        fmt::format("won {} and lost {} at the server, which counts {} and {} for the other, after \"{}\"",
                    counts[0].wins, counts[0].losses, counts[1].wins, counts[1].losses, ends[0].word));
}

void Episode::goHome(Hand& hand) {
    Phone& phone = hand.phone();
    hand.setMood(Mood::Homesick);
    // Being home is tested before the limit, so a 400th touch that gets there still passes. These
    // touches go through record and use up events too.
    for (int touches = 0; !atHome(phone); ++touches) {
        require(touches < kTouchesToGetHome, phone, "has a screen that cannot be left");
        record(phone, "touches on the way home", hand.touchSomething());
        world_.wait(1200ms);
    }
    tally_.count("ways home found");
    checkRecord(phone);
    checkLeftovers(phone);
}

bool Episode::atHome(const Phone& phone) const {
    const std::vector<Target> targets = targetsOn(phone.platform().display);
    return std::ranges::count(targets, "modosolitario.png", &Target::name) > 0;
}

// What screens forget to remove is freed in the end, so no sanitizer would tell of it.
void Episode::checkLeftovers(Phone& phone) {
    const auto tidy = [&phone] {
        return phone.platform().display.objectCount() <= kMostObjectsAtHome &&
               phone.platform().clock.pending() <= kMostTimersAtHome;
    };
    // Objects and timers get up to 40 s to go away, looked at once a second.
    for (Millis waited{0}; waited < 40s && !tidy(); waited += 1s) world_.wait(1s);
    // Waiting can carry the game to another screen, for which the limits are not meant, so the
    // counts matter just while it is still at home.
    require(tidy() || !atHome(phone), phone,
            fmt::format("keeps {} objects and {} timers on the main menu",
                        phone.platform().display.objectCount(), phone.platform().clock.pending()));
}

}  // namespace monkey
