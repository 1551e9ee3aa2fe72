/*
 * Checks the line commands by which a program plays the game, along with the scripted web, the
 * shared clock and the saved record. In the fixture, a command goes through the Interpreter and
 * comes back as JSON, while nodes on the test's sheet and web replies write into notes; their
 * order and times show what really happened. The last two tests build their own objects, because
 * they are about starting and ending.
 */
#include "pilot/pilot.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

#include "pilot/interpreter.hpp"
#include "platform/disk.hpp"
#include "platform/platform.hpp"
#include "platform/sheet.hpp"
#include "platform/window.hpp"
#include "support/player.hpp"

namespace pilot {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

// Works on a sheet of its own, above whatever the game shows.
class PilotTest : public testing::Test {
protected:
    // An answer that is not valid JSON, or that has no "ok", throws here and so fails the test.
    json command(const std::string& line) { return json::parse(interpreter.answer(line)); }
    bool obeys(const std::string& line) { return command(line).at("ok"); }

    void noteWhenPressed(const platform::Node& node, const std::string& name) {
        node.onPress({.released = [this, name] { notes.push_back(name); }});
    }

    // Notes the body, or "error", with the clock in milliseconds, as in "late@100". The note is
    // written before the next step runs, so chained requests are noted in the order of their
    // replies.
    void fetch(
        const std::string& url, platform::Callback then = [] {}) {
        device.web->send({.url = url}, [this, then](const platform::WebEvent& event) {
            notes.push_back((event.error ? "error" : event.body) + '@' +
                            std::to_string(device.clock.now().count()));
            then();
        });
    }

    // Declared first so that it outlives the player and the sheet, whose callbacks write to it.
    std::vector<std::string> notes;
    support::Player player;
    platform::Platform& device = player.platform();
    platform::Group sheet = platform::openSheet(device.display);
    Interpreter interpreter{player.pilot()};
};

TEST_F(PilotTest, PressTapsTheTopmostOfItsNameThroughWhateverCoversIt) {
    noteWhenPressed(sheet.text({.text = "Dos palabras", .at = {0, -50}}), "lower");
    // The two texts do not overlap. This one is uppermost because it was added later, not because
    // of where it stands.
    noteWhenPressed(sheet.text({.text = "Dos palabras", .at = {0, 50}}), "upper");
    sheet.image({.file = "botones/09.png", .size = {30, 30}});
    // Lies over the middle of the picture. Its note shows that press makes a real tap at that
    // point, which goes to whatever is in front, and that the end of a file's path is enough to
    // name it.
    noteWhenPressed(sheet.rect({.size = {10, 10}}), "cover");

    EXPECT_TRUE(obeys("press Dos palabras"));
    EXPECT_TRUE(obeys("press 09.png"));
    EXPECT_THAT(notes, ElementsAre("upper", "cover"));
}

TEST_F(PilotTest, TypingTapsTheKeysThatStandForItWhereAFingerWouldReachThem) {
    // Makes a key that notes its name and answers to one character. It is returned so that the
    // caller can hide it.
    const auto tecla = [&](const std::string& nombre, const std::string& caracter, platform::Vec at) {
        const platform::Image tecla = sheet.rect({.size = {30, 30}, .at = at});
        noteWhenPressed(tecla, nombre);
        tecla.tappedByKey(caracter);
        return tecla;
    };
    tecla("a", "a", {0, 0});
    tecla("hidden a", "a", {-100, 0}).setVisible(false);
    tecla("b", "b", {0, 100});
    tecla("erase", "\b", {0, 200});
    tecla("behind", "c", {100, 0});
    // Wider than the key for "c" and in front of it, so no finger could reach that key. Typing
    // skips it, as it does the hidden "a", and the command still succeeds.
    sheet.rect({.size = {40, 40}, .at = {100, 0}}).swallowTouches();

    EXPECT_TRUE(obeys("type abc"));
    EXPECT_TRUE(obeys("key backspace"));
    EXPECT_THAT(notes, ElementsAre("a", "b", "erase"));
}

TEST_F(PilotTest, TheSceneTellsWhatIsSeenAfterExactlyTheTimeWaited) {
    const auto picture = sheet.image({.file = "botones/09.png", .size = {30, 20}});
    device.plain.to(picture, {.x = 100, .alpha = 0, .time = 100ms});

    // Half of the 100 ms, so the picture is half opaque and has gone 50 of its 100 units. In the
    // scene that is 160 + 50 = 210, since the middle of the sheet lies at 160, 284.
    command("wait 50");

    EXPECT_EQ(
        command("scene").at("nodes").back(),
        json::parse(R"({"image": "botones/09.png", "x": 210, "y": 284, "w": 30, "h": 20, "alpha": 0.5})"));
}

TEST_F(PilotTest, AShotIsAPicture) {
    const server::TemporaryFolder folder;
    // The space in the name shows that the rest of the line is taken as one path.
    ASSERT_TRUE(obeys("shot " + folder / "a shot.png"));
    EXPECT_TRUE(platform::isPicture(platform::readFile(folder / "a shot.png").value()));
}

TEST_F(PilotTest, ABadCommandIsAnsweredWithAnError) {
    // Unknown words, numbers that are absent, negative or carry a unit, too few or too many
    // coordinates, and names that match nothing. The byte \xFF is not valid UTF-8, yet the error
    // that answers it must still parse as JSON. The good command after the loop shows that none of
    // this stops the interpreter.
    for (const char* line : {"dance", "wait", "wait -1", "wait 1s", "tap 1", "tap 1 2 3", "tap a b", "press",
                             "press nadie \xFF", "event pause", "open nada", "key space"}) {
        const json answer = command(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_TRUE(answer.at("error").is_string()) << line;
    }
    EXPECT_TRUE(command("record").at("record").is_object());
}

TEST_F(PilotTest, ChainedRequestsTakeNoGameTimeAndAHeldOneHoldsNothingUp) {
    player.web.answer("/first", "1");
    player.web.hold("/held");
    // Each request is sent from the reply to the one before. The second has no scripted answer and
    // fails; the third waits for its release while the clock goes on, and so is noted at 100.
    fetch("http://a/first", [this] { fetch("http://a/unknown", [this] { fetch("http://a/held"); }); });

    player.wait(100ms);
    player.web.release("/held", {.body = "late"});
    player.wait(100ms);

    EXPECT_THAT(notes, ElementsAre("1@0", "error@0", "late@100"));
}

TEST_F(PilotTest, PlayersWhoKeepPaceShareTheirTime) {
    support::Player other;
    // From here a wait by either player moves both clocks, so 70 ms and 30 ms add up to 100 for
    // each.
    other.keepPaceWith(player);
    player.wait(70ms);
    other.wait(30ms);
    EXPECT_EQ(device.clock.now(), 100ms);
    EXPECT_EQ(other.platform().clock.now(), 100ms);
}

TEST(StartingRecord, MovesEverySavedGameAsideAndSaysSo) {
    const server::TemporaryFolder data;
    support::ScriptedWeb web;
    std::vector<std::string> log;
    // The pilot lives only for the length of the call, so each start finds on disk just what the
    // one before it left.
    const auto startFrom = [&](const char* record) {
        const Pilot pilot({.settings = platform::Settings::load(),
                           .dataDir = data.path(),
                           .record = record,
                           .log = [&log](std::string_view line) { log.emplace_back(line); },
                           .web = web.client()});
    };
    startFrom(R"({"xp":9000})");
    const std::string saved = data / "documents/xlsm32v55.json";
    const std::string first = platform::readFile(saved).value();

    startFrom("{}");
    startFrom("{}");

    // The first start has nothing to move, the second makes .anterior-1 and the third .anterior-2.
    // Finding the first record still here proves that the later move did not overwrite it.
    EXPECT_EQ(platform::readFile(saved + ".anterior-1"), first);
    EXPECT_THAT(log, testing::Contains(testing::EndsWith(".anterior-2")));
}

TEST(MissingAsset, FailsTheNextCommandOnceAndTheTestInTheEnd) {
    // Held by pointer so that the player can be ended inside the check below, where its failure is
    // expected.
    auto player = std::make_unique<support::Player>();
    Interpreter interpreter(player->pilot());
    player->platform().display.stage().image({.file = "absent.png"});

    EXPECT_EQ(interpreter.answer("wait 0"), R"({"ok":false,"error":"missing assets: absent.png"})");
    // The same command now succeeds: a missing file is reported to one command only, but it still
    // fails the test when the player goes.
    EXPECT_EQ(interpreter.answer("wait 0"), R"({"ok":true})");
    EXPECT_NONFATAL_FAILURE(player.reset(), "absent.png");
}

}  // namespace
}  // namespace pilot
