#include <filesystem>

#include <gmock/gmock.h>

#include "platform/disk.hpp"
#include "platform/services/account/address.hpp"
#include "platform/services/account/session_cookie.hpp"
#include "services/phone.hpp"

namespace services {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Account : testing::Test {
    void askForReward() { phone.call("getreward.php?idlogueo=" + id); }
    void letTheCookieExpire() { server.advance(365 * 24h); }

    server::LocalServer server;
    Phone phone{server};
    std::string id = phone.signUp("Ana");
};

TEST_F(Account, TheSheetStaysUntilThePasswordIsRight) {
    Phone other(server);
    other->social->login({});
    other.fillSheet(" ana ", std::string(kPassword) + "ñ", "Crear cuenta");
    EXPECT_THAT(other.events(), IsEmpty());
    EXPECT_TRUE(other.shows("Ese nombre ya está en uso."));
    EXPECT_TRUE(other.shows("••••••••••••••••"));

    other.press("Entrar");
    EXPECT_THAT(other.events(), IsEmpty());
    EXPECT_TRUE(other.shows("Nombre o contraseña incorrectos."));

    other->system.type({.key = platform::TextInput::Key::Backspace});
    other->system.type({.key = platform::TextInput::Key::Enter});
    EXPECT_THAT(other.events(), ElementsAre("logged in"));
    EXPECT_FALSE(other.shows("Entrar"));
}

TEST_F(Account, ASignInThatIsCancelledOnItsWayDoesNotHappen) {
    Phone other(server);
    other->social->login({});
    other.fillSheet("Ana", kPassword, "Entrar");
    other.press("Cancelar");
    EXPECT_THAT(other.events(), ElementsAre("cancelled"));
    EXPECT_FALSE(other->files.exists("session.cookie"));
}

TEST_F(Account, OnlyTheCookieIsStoredAndOnlyItsOwnerCanReadIt) {
    const std::string token = phone->social->accessToken();
    ASSERT_THAT(token, Not(IsEmpty()));
    for (const auto& entry : fs::recursive_directory_iterator(phone.data.path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_THAT(platform::readFile(entry.path()).value(),
                    Not(testing::AnyOf(HasSubstr(token), HasSubstr(kPassword))));
    }
    for (const char* file : {"session.cookie", "device.cookie"}) {
        EXPECT_EQ(fs::status(*phone->files.path(file)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }

    phone.restart();
    askForReward();
    EXPECT_THAT(phone.events(), ElementsAre("200"));
}

TEST_F(Account, TheCookieGoesToItsOwnServerOnly) {
    const auto goesTo = [this](const std::string& configured, const std::string& url) {
        platform::WebRequest request{.url = url};
        platform::SessionCookie(phone->files, configured).attachTo(request);
        return !request.headers.empty();
    };
    EXPECT_TRUE(goesTo(server.url(), server.url() + "/graph/me"));
    EXPECT_FALSE(goesTo(server.url(), server.url() + "0/"));
    EXPECT_FALSE(goesTo(server.url(), server.url() + "@example.invalid/"));
    EXPECT_FALSE(goesTo("https://example.invalid", "https://example.invalid/"));
}

TEST_F(Account, OneSheetRenewsEveryRequestThatWasRefused) {
    letTheCookieExpire();
    askForReward();
    askForReward();
    EXPECT_THAT(phone.events(), IsEmpty());

    phone.fillSheet("Ana", kPassword, "Entrar");
    EXPECT_THAT(phone.events(), ElementsAre("200", "200"));
    EXPECT_FALSE(phone.shows("Entrar"));
}

// The stranger shares the owner's address, and guesses until he is made to wait.
TEST_F(Account, AStrangersGuessesDoNotKeepTheOwnerOut) {
    server.advance(181 * 24h);  // the session's cookie has lapsed, the device's has not
    Phone stranger(server);
    stranger->social->login({});
    stranger.fillSheet("Ana", "equivocada", "Entrar");
    stranger.settle();
    for (int guess = 0; guess < 10 && !stranger.shows("Demasiados intentos. Espera un poco."); ++guess) {
        stranger.press("Entrar");
        stranger.settle();
    }
    ASSERT_TRUE(stranger.shows("Demasiados intentos. Espera un poco."));

    askForReward();
    phone.settle();
    phone.fillSheet("Ana", kPassword, "Entrar");
    EXPECT_THAT(phone.events(), ElementsAre("200"));
}

TEST_F(Account, APlayerWhoCancelsTheRenewalIsLeftInPeace) {
    letTheCookieExpire();
    askForReward();
    phone.settle();
    phone.press("Cancelar");
    askForReward();
    EXPECT_THAT(phone.events(), ElementsAre("401", "401"));
    EXPECT_FALSE(phone.shows("Entrar"));
}

TEST_F(Account, RenewingAsSomebodyElseCanBePutRightAtTheNextStart) {
    letTheCookieExpire();
    askForReward();
    phone.settle();
    phone.fillSheet("Otra", kPassword, "Crear cuenta");
    EXPECT_THAT(phone.events(), ElementsAre("403"));

    phone.restart();
    askForReward();
    phone.settle();
    EXPECT_TRUE(phone.shows("Entrar"));
}

TEST(Password, IsNotSentOverPlainHttpToAnotherMachine) {
    platform::Settings settings = platform::Settings::load();
    settings.useServer("http://example.invalid");
    Phone phone(settings);
    phone->social->login({});
    phone.fillSheet("Ana", kPassword, "Entrar");
    EXPECT_FALSE(phone->busy());
    EXPECT_TRUE(phone.shows("Este servidor no usa https, así que no le enviamos tu contraseña."));
}

TEST(Password, MayGoToHttpsAndToThisMachine) {
    for (const char* url :
         {"https://example.org", "http://127.0.0.2:7180", "http://localhost", "http://[::1]:1"}) {
        EXPECT_TRUE(platform::isPrivateRoute(url)) << url;
    }
    for (const char* url : {"http://192.168.1.2", "http://127.0.0.1.example.org",
                            "http://127.0.0.1@example.org", "http://localhost.example.org", ""}) {
        EXPECT_FALSE(platform::isPrivateRoute(url)) << url;
    }
}

}  // namespace
}  // namespace services
