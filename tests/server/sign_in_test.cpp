#include "server/member.hpp"
#include "server/web/files.hpp"
#include "server/web/sign_in_throttle.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct SigningIn : ThreePlayers {
    Reply logIn(const std::string& name, const std::string& password = kPassword) {
        return signIn(server.httpPort(), "/auth/login", name, password);
    }
    Reply get(const std::string& target, const std::string& cookie = {}) {
        return ask(server.httpPort(), {.method = "GET", .target = target, .cookie = cookie});
    }
};

TEST_F(SigningIn, GivesACookieAndATokenThatOpensOnlyTheGraph) {
    const Reply reply = logIn("ANA MARÍA");
    const std::string token = reply.json().at("access_token");
    const Json me{{"id", ana.id}, {"name", "Ana María"}, {"first_name", "Ana"}};

    EXPECT_EQ(get("/graph/me?fields=id,name", reply.cookie()).json(), me);
    EXPECT_EQ(get("/graph/v6.0/me?access_token=" + token).json(), me);
    EXPECT_EQ(get("/graph/me").status, 401);
    ana.cookie = "vuzezezuruza_session=" + token;
    EXPECT_EQ(ana.claim(1).status, 401);
}

TEST_F(SigningIn, TheGraphListsFriends) {
    ana.befriend(cleo);
    EXPECT_THAT(column(get("/graph/me/friends", ana.cookie).json()["data"], "id"), ElementsAre(cleo.id));
}

TEST_F(SigningIn, RefusesTakenAndUnfitNamesAndShortPasswords) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"beto", kPassword, 409},     {"", kPassword, 400},
        {" Beto", kPassword, 400},    {"Be\u200Bto", kPassword, 400},
        {"Be\xFFto", kPassword, 400}, {std::string(41, 'a'), kPassword, 400},
        {"Dora", "corta", 400},       {"'); DROP TABLE players;--", kPassword, 200},
    };
    for (const auto& [name, password, status] : cases) {
        EXPECT_EQ(signIn(server.httpPort(), "/auth/register", name, password).status, status) << name;
    }
    EXPECT_EQ(logIn("Dora", "corta").status, 401);
}

TEST_F(SigningIn, FailuresAreSlowedForThatAccountOnly) {
    for (int attempt = 0; attempt < SignInThrottle::kFreeAttempts; ++attempt) {
        EXPECT_EQ(logIn("Beto", "equivocada").status, 401);
    }
    EXPECT_EQ(logIn("Beto").status, 429);
    EXPECT_EQ(logIn("Cleo").status, 200);
    server.advance(SignInThrottle::kLongestWait);
    EXPECT_EQ(logIn("Beto").status, 200);
}

TEST_F(SigningIn, ACookieOutlivesARestartButNotItsLifetime) {
    server.stop();
    server.start();
    EXPECT_EQ(get("/graph/me", ana.cookie).status, 200);
    server.advance(180 * 24h);
    EXPECT_EQ(get("/graph/me", ana.cookie).status, 401);
}

TEST_F(SigningIn, NoSecretReachesTheDisk) {
    server.stop();
    std::string disk;
    for (const auto& [name, contents] : readFolder(server.dataDir())) disk += contents;
    EXPECT_THAT(disk, HasSubstr("$argon2id$"));
    EXPECT_THAT(disk, Not(HasSubstr(kPassword)));
    EXPECT_THAT(disk, Not(HasSubstr(ana.cookie.substr(ana.cookie.find('=') + 1))));
}

TEST_F(SigningIn, NoScriptServesAStrangerOrAnImpostor) {
    const std::pair<std::string, std::string> scripts[] = {
        {"login.php", "idlogueo"},
        {"update.php", "idlogueo"},
        {"getreward.php", "idlogueo"},
        {"setreward.php", "idlogueo"},
        {"friends.php", "idlogueo"},
        {"getnewleaderboard.php", "idlogueo"},
        {"updateleaderboard.php", "idlogueo"},
        {"versus/preferencias.php", "idlogueo"},
        {"versus/amigosonline.php", "id"},
        {"versus/getmensajes.php", "id"},
        {"versus/usermanager.php", "id"},
        {"versus/getganadosyperdidos.php", "id1"},
        {"versus/partidamanager.php", "idjugador"},
        {"versus/purgepartida.php", "idjugador"},
        {"versus/updateresultado.php", "idjugador1"},
        {"versus/getperfil.php", "desde"},
        {"versus/getperfilporid.php", "desde"},
        {"versus/notificaciones.php", "desde"},
        {"versus/solicitudamistad.php", "desde"},
        {"versus/usuariobloqueado.php", "desde"},
        {"versus/usuariosilenciado.php", "desde"},
        {"versus/usuarioreportado.php", "desde"},
        {"versus/getusuariosbloqueados.php", "desde"},
        {"versus/getusuariossilenciados.php", "desde"},
    };
    for (const auto& [script, actor] : scripts) {
        Ask request{.method = script == "login.php" || script == "update.php" ? "PUT" : "POST",
                    .target = "/vuzezezuruza/php/" + script + "?" + actor + "=" + ana.id};
        EXPECT_EQ(ask(server.httpPort(), request).status, 401) << script;
        request.cookie = beto.cookie;
        EXPECT_EQ(ask(server.httpPort(), request).status, 403) << script;
    }
    EXPECT_EQ(beto.call("versus/getmensajes.php", {{"id", beto.id}, {"id", ana.id}}).status, 400);
}

TEST_F(SigningIn, StatusProbePagesAndPicturesStayOpen) {
    EXPECT_EQ(ask(server.httpPort(), {.target = "/vuzezezuruza/php/appversion.php?version=3"}).json(),
              (Json{{"actualiza", false}, {"multijugador", 1}}));
    EXPECT_EQ(get("/vorta/fecha.php").json()["date"], "2025-03-10 12:00:00");
    for (const std::string page : {"terminosdeuso.html", "politica.html", "canal.html?sub_confirmation=1"}) {
        EXPECT_THAT(get("/vuzezezuruza/" + page).body, HasSubstr("<h1>")) << page;
    }
    const std::string picture = get("/graph/v6.0/" + ana.id + "/picture?type=normal").body;
    EXPECT_TRUE(picture.starts_with("\x89PNG"));
    EXPECT_TRUE(picture == get("/graph/" + ana.id + "/picture").body);
}

}  // namespace
}  // namespace server::test
