#include <SQLiteCpp/Database.h>
#include <fmt/core.h>

#include "common/text.hpp"
#include "server/member.hpp"
#include "server/secrets.hpp"
#include "server/store/schema.hpp"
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
    // As a proxy in front passes it on.
    Reply logInFrom(const std::string& address, const std::string& name,
                    const std::string& password = kPassword) {
        const std::string form = common::formatQuery({{"name", name}, {"password", password}});
        return askRaw(server.httpPort(), fmt::format("POST /auth/login HTTP/1.1\r\nConnection: close\r\n"
                                                     "X-Real-IP: {}\r\nContent-Length: {}\r\n\r\n{}",
                                                     address, form.size(), form));
    }
    void standBehindProxy() {
        server.restart([](Config& config) { config.behindProxy = true; });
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
        {"beto", kPassword, 409},
        {"BÉTÓ", kPassword, 409},
        {"Ana Maria", kPassword, 409},
        {"B\u0435to", kPassword, 400},  // a Cyrillic e
        {"\uFF22eto", kPassword, 400},  // a wide B
        {"", kPassword, 400},
        {" Dora", kPassword, 400},
        {"Do\u200Bra", kPassword, 400},
        {"Do\xFFra", kPassword, 400},
        {std::string(41, 'a'), kPassword, 400},
        {"Dora", "corta", 400},
        {"'); DROP TABLE players;--", kPassword, 200},
        {"¿Quién? Ñoño_Güemes-O'Neil", kPassword, 200},
    };
    for (const auto& [name, password, status] : cases) {
        const Reply reply = signIn(server.httpPort(), "/auth/register", name, password);
        EXPECT_EQ(reply.status, status) << name;
        EXPECT_EQ(reply.json().contains("error"), status != 200) << name;
    }
    EXPECT_EQ(logIn("Dora", "corta").status, 401);
}

TEST_F(SigningIn, ANameThatLooksTheSameFindsTheAccount) {
    for (const std::string name : {"BETO", "bétö", "ana maria", "ＣＬＥＯ", "Cl\u0435o"}) {
        EXPECT_EQ(logIn(name).status, 200) << name;
    }
    EXPECT_EQ(logIn("Bet").status, 401);
}

TEST_F(SigningIn, FailuresAreSlowedForThatAccountAndAddressOnly) {
    standBehindProxy();
    const std::string guesser = "203.0.113.9";
    for (int attempt = 0; attempt < SignInThrottle::kFreeAttempts; ++attempt) {
        EXPECT_EQ(logInFrom(guesser, "Beto", "equivocada").status, 401);
    }
    const Reply refused = logInFrom(guesser, "Beto");
    EXPECT_EQ(refused.status, 429);
    EXPECT_TRUE(refused.json().contains("error"));
    EXPECT_EQ(logInFrom(guesser, "Cleo").status, 200);
    EXPECT_EQ(logInFrom("198.51.100.4", "Beto").status, 200);
    EXPECT_EQ(logInFrom(guesser, "Beto").status, 429);
    server.advance(SignInThrottle::kLongestWait);
    EXPECT_EQ(logInFrom(guesser, "Beto").status, 200);
}

TEST_F(SigningIn, EachFailureBeyondTheFreeOnesDoublesTheWaitUpToACap) {
    for (int attempt = 0; attempt < SignInThrottle::kFreeAttempts; ++attempt) logIn("Beto", "equivocada");
    for (const auto wait : {5s, 10s, 20s, 40s, 80s, 160s, 300s, 300s}) {
        server.advance(wait - 1s);
        EXPECT_EQ(logIn("Beto", "equivocada").status, 429) << wait.count();
        server.advance(1s);
        EXPECT_EQ(logIn("Beto", "equivocada").status, 401) << wait.count();
    }
}

TEST_F(SigningIn, WithoutAProxyTheAddressIsTheConnections) {
    for (int attempt = 0; attempt < SignInThrottle::kFreeAttempts; ++attempt) {
        logInFrom(fmt::format("192.0.2.{}", attempt), "Beto", "equivocada");
    }
    EXPECT_EQ(logInFrom("192.0.2.200", "Beto").status, 429);
}

// The hashes are made slow enough that a flood keeps their queue full while the owner signs in.
TEST_F(SigningIn, AFloodOfNewAccountsLeavesRoomForTheOwner) {
    server.restart([](Config& config) { config.hashCost = {.passes = 1, .memoryBytes = 8 * 1024 * 1024}; });
    std::vector<std::unique_ptr<Wire>> flood;
    int accounts = 0;
    const auto floodRegistrations = [&] {
        flood.clear();
        for (int account = 0; account < 160; ++account) {
            const std::string form =
                common::formatQuery({{"name", fmt::format("Flood {}", ++accounts)}, {"password", kPassword}});
            flood.push_back(std::make_unique<Wire>(server.httpPort()));
            flood.back()->send(fmt::format("POST /auth/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                           form.size(), form));
        }
        return flood.back()->readLine().value_or("").find(" 503 ") != std::string::npos;
    };
    ASSERT_TRUE(floodRegistrations());
    for (int attempt = 0; attempt <= SignInThrottle::kFreeAttempts; ++attempt) {
        if (attempt > 0) floodRegistrations();
        EXPECT_EQ(logIn("Beto").status, 200) << attempt;
    }
    flood.clear();
    EXPECT_EQ(logIn("Beto").status, 200);
}

// Names that the first version let in: two that now look alike, and one with a Cyrillic letter.
TEST_F(SigningIn, ADatabaseOfTheFirstVersionSignsInAsBefore) {
    server.stop();
    const std::filesystem::path file = server.dataDir() / "vuzezezuruza.sqlite3";
    for (const std::string suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    {
        SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(kSchema);
        old.exec("PRAGMA user_version = 1");
        SQLite::Statement insert(old,
                                 "INSERT INTO players (name, name_key, password_hash, last_seen, coins) "
                                 "VALUES (?, ?, ?, 0, 0)");
        for (const std::string name : {"José", "Jose", "B\u0435to"}) {
            insert.bind(1, name);
            insert.bind(2, common::upper(name));
            insert.bind(3, hashPassword(kPassword, {.passes = 1, .memoryBytes = 8192}));
            insert.exec();
            insert.reset();
        }
    }
    server.start();

    const std::pair<std::string, std::string> logins[] = {
        {"José", "José"}, {"JOSÉ", "José"},           {"Jose", "Jose"},      {"jose", "Jose"},
        {"jöse", "José"}, {"B\u0435to", "B\u0435to"}, {"BETO", "B\u0435to"},
    };
    for (const auto& [name, account] : logins) {
        const Reply reply = logIn(name);
        ASSERT_EQ(reply.status, 200) << name;
        EXPECT_EQ(get("/graph/me", reply.cookie()).json()["name"], account) << name;
    }
    EXPECT_EQ(signIn(server.httpPort(), "/auth/register", "Beto").status, 409);
    EXPECT_EQ(signIn(server.httpPort(), "/auth/register", "Jósé").status, 409);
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
    EXPECT_TRUE(get("/vuzezezuruza/canal-portada.png").body.starts_with("\x89PNG")) << "the pages' pictures";
    const std::string picture = get("/graph/v6.0/" + ana.id + "/picture?type=normal").body;
    EXPECT_TRUE(picture.starts_with("\x89PNG"));
    EXPECT_TRUE(picture == get("/graph/" + ana.id + "/picture").body);
}

}  // namespace
}  // namespace server::test
