#include <gmock/gmock.h>

#include "services/phone.hpp"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Chat : testing::Test {
    Chat() { ana.awaitEvent("2 of 2"); }

    server::LocalServer server;
    Phone ana{server};
    Phone beto{server};
    std::string anaId = ana.signUpAndConnect("Ana");
    std::string betoId = beto.signUpAndConnect("Beto");
};

TEST_F(Chat, AWhisperReachesItsRecipientAndEchoesToOneself) {
    ana->chat->whisper(beto->chat->id(), "Allá\nVoy!");
    ana->chat->whisper(ana->chat->id(), "eco");
    EXPECT_THAT(ana.events(), ElementsAre(anaId + " whispers eco"));
    beto.awaitEvent(anaId + " whispers Allá//Voy!");
}

TEST_F(Chat, WhatCannotBeSentIsAnErrorAndTheConnectionStands) {
    const std::string own = ana->chat->id();
    const std::string longest(ana->chat->maxText(), 'x');
    ana->chat->whisper(own, "");
    ana->chat->whisper("", "hola");
    ana->chat->whisper(own, std::string(600, '\n'));
    ana->chat->joinRoom("a\tb");
    ana->chat->whisper(own, longest);
    const auto error = StartsWith("error");
    EXPECT_THAT(ana.events(), ElementsAre(error, error, error, error, anaId + " whispers " + longest));
}

TEST_F(Chat, ARoomReportsWhoComesSpeaksAndGoes) {
    ana->chat->joinRoom("sala");
    EXPECT_THAT(ana.events(), ElementsAre(anaId + " joins sala", "1 of 1"));
    beto->chat->joinRoom("sala");
    beto->chat->say("hola");
    EXPECT_THAT(beto.events(), ElementsAre(betoId + " joins sala", "2 of 2", betoId + " says hola"));

    beto->chat->disconnect();
    EXPECT_THAT(beto.events(), ElementsAre("closed"));
    ana.awaitEvent(betoId + " leaves sala");
}

TEST_F(Chat, NobodyConnectsUnderAnotherName) {
    beto.restart();
    beto->chat->connect(anaId);
    EXPECT_THAT(beto.events(), ElementsAre("error: invalid ticket"));
}

TEST_F(Chat, ConnectsAgainAfterTheServerWasAway) {
    server.stop();
    ana.awaitEvent("closed");
    ana->chat->connect(anaId);
    EXPECT_THAT(ana.events(), ElementsAre(StartsWith("error")));

    server.start();
    ana->chat->connect(anaId);
    EXPECT_THAT(ana.events(), ElementsAre("connected", "1 of 1"));
}

TEST(Push, GivesADeviceALastingToken) {
    const server::LocalServer server;
    Phone phone(server);
    EXPECT_THAT(phone->push->token(), IsEmpty());
    phone->push->registerDevice();
    phone.settle();
    phone.restart();
    EXPECT_THAT(phone->push->token(), testing::Not(IsEmpty()));
}

TEST(Push, ReachesASignedInGameAlsoAfterTheServerWasAway) {
    server::LocalServer server;
    Phone ana(server);
    Phone beto(server);
    const std::string anaId = ana.signUp("Ana");
    const std::string betoId = beto.signUp("Beto");

    ana.call("versus/solicitudamistad.php?desde=" + anaId + "&hacia=" + betoId);
    ana.settle();
    beto.awaitEvent("push");

    server.stop();
    server.start();
    ana.settle();
    ana->advance(1min);
    ana.settle();
    beto.call("versus/solicitudamistad.php?desde=" + betoId + "&hacia=" + anaId);
    beto.settle();
    ana.awaitEvent("push");
}

TEST(Push, NeverOpensTheSheet) {
    server::LocalServer server;
    Phone phone(server);
    phone.signUp("Ana");
    server.advance(365 * 24h);
    phone.restart();
    EXPECT_FALSE(phone.shows("Entrar"));
}

}  // namespace
}  // namespace services
