/*
 * Checks the Facebook sign-in against a fake login service. Servicio notes each call and keeps the
 * listener, so a test plays the service's part by sending events and replies through oyente. The
 * expected path is start, login, then one request for the profile and one for the friends, whose
 * answers update the record, notify the caller and send the friends to the game's server.
 */
#include "social/facebook.hpp"

#include "social/fixture.hpp"

namespace social::test {
namespace {

using Kind = platform::SocialEvent::Kind;
using testing::ElementsAre;

constexpr const char* kFicha = "ficha-secreta";
constexpr const char* kYo = R"({"id":"41","name":"Zoé Ruiz","email":""})";
// Of these ids "../x" is dropped and the numeric 6 is accepted, which gives the list "5,6," with
// its closing comma.
constexpr const char* kAmigos = R"({"data":[{"id":"5"},{"id":"../x"},{"id":6}]})";

struct Servicio : platform::SocialLogin {
    bool started() const override { return oyente != nullptr; }
    void start(std::function<void(const platform::SocialEvent&)> listener) override {
        oyente = std::move(listener);
        llamadas.emplace_back("start");
    }
    // Notes just the first entry, which already holds both permissions as one text.
    void login(const std::vector<std::string>& permisos) override { llamadas.push_back(permisos.at(0)); }
    std::string accessToken() const override { return kFicha; }
    void request(const std::string& path) override { llamadas.push_back(path); }

    std::function<void(const platform::SocialEvent&)> oyente;
    std::vector<std::string> llamadas;
};

struct Login : EnElMenu {
    Login() {
        // The base fixture is signed in, and these tests need a player who is not.
        app.Game.idusuario.reset();
        loguea();
        // Login is asked for only after this event, as the service starts asynchronously.
        servicio.oyente({Kind::Started});
    }
    void loguea() {
        facebook.loguea([this](const auto& datos) { avisos.push_back(datos ? datos->idfacebook : "nadie"); });
    }
    void responde(const char* cuerpo) { servicio.oyente({.kind = Kind::Reply, .body = cuerpo}); }

    Servicio servicio;
    // Holds on to the service, so it is declared after it.
    Facebook facebook{app, servicio};
    std::vector<std::string> avisos;
};

TEST_F(Login, TheTwoRepliesMayComeInEitherOrder) {
    for (const auto& respuestas : {std::array{kYo, kAmigos}, std::array{kAmigos, kYo}}) {
        // Each order starts from a blank record. loguea is not called again, so its callback must
        // stay in place for a second login.
        app.Game = {};
        avisos.clear();
        web.forgetRequests();
        servicio.oyente({Kind::LoggedIn});
        for (const char* cuerpo : respuestas) responde(cuerpo);

        EXPECT_THAT(avisos, ElementsAre("41"));
        // The profile brings no address, so the contact address from the settings is recorded.
        EXPECT_EQ(std::tuple(app.Game.idusuario, app.Game.nombre, app.Game.email),
                  std::tuple("41", "Zoé Ruiz", app.plataforma.settings.contactAddress));
        // The friends can be sent just once both answers are in: the list comes from one and the
        // player's id from the other.
        ASSERT_EQ(web.count("friends.php"), 1);
        EXPECT_EQ(web.last().param("idlogueo"), "41");
        EXPECT_EQ(web.last().param("amigos"), "5,6,");
    }
    EXPECT_THAT(ana.log(), testing::Each(testing::Not(testing::HasSubstr(kFicha))));
    EXPECT_THAT(ana.record().dump(), testing::Not(testing::HasSubstr(kFicha)));
}

TEST_F(Login, TheServiceStartsOnceAndOnlyTheLastCallerHears) {
    bool ultimo = false;
    // Replaces the fixture's callback, which is why avisos stays empty. The service is already
    // running, so this call goes straight to login.
    facebook.loguea([&](const auto&) { ultimo = true; });
    servicio.oyente({Kind::LoggedIn});
    responde(kYo);
    responde(R"({"data":[]})");
    // A repeated LoggedIn asks for nothing more: the call list ends with the two requests of the
    // first.
    servicio.oyente({Kind::LoggedIn});

    EXPECT_THAT(servicio.llamadas, ElementsAre("start", "public_profile,email", "public_profile,email",
                                               "me?fields=id,first_name,name,email", "me/friends"));
    EXPECT_TRUE(ultimo && avisos.empty());
    EXPECT_EQ(web.count("friends.php"), 0);
}

TEST_F(Login, FailuresAndUselessRepliesLeaveTheRecordAlone) {
    const Registro antes = app.Game;
    servicio.oyente({Kind::LoginCancelled});
    servicio.oyente({Kind::LoginFailed});
    servicio.oyente({Kind::LoggedIn});
    // The body is a good profile, but the error flag outranks it.
    servicio.oyente({.kind = Kind::Reply, .error = true, .body = kYo});
    for (const char* cuerpo : {"", "[1]", R"({"error":{}})", R"({"id":"../x"})"}) responde(cuerpo);

    // Two notices, for the cancelled and the failed login; the useless replies bring none.
    EXPECT_THAT(avisos, ElementsAre("nadie", "nadie"));
    EXPECT_EQ(app.Game, antes);
}

TEST_F(EnElMenu, TheReadyMadeButtonOpensTheSignInSheet) {
    ana.open("botonfacebook");
    pulsa("Inicia Sesión");
    EXPECT_TRUE(ana.sees("Crear cuenta"));
}

}  // namespace
}  // namespace social::test
