#include <ranges>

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

// A sign-in as anybody may send it: the address is the one that a proxy in front would name.
struct Attempt {
    std::string name;
    std::string password = kPassword;
    std::string address;
    std::string cookie;
};

struct SigningIn : ThreePlayers {
    Reply send(const std::string& path, const Attempt& attempt) {
        const std::string form =
            common::formatQuery({{"name", attempt.name}, {"password", attempt.password}});
        std::string headers;
        if (!attempt.address.empty()) headers += fmt::format("X-Real-IP: {}\r\n", attempt.address);
        if (!attempt.cookie.empty()) headers += fmt::format("Cookie: {}\r\n", attempt.cookie);
        return askRaw(server.httpPort(),
                      fmt::format("POST {} HTTP/1.1\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                                  path, headers, form.size(), form));
    }
    Reply logIn(const Attempt& attempt) { return send("/auth/login", attempt); }
    Reply logIn(const std::string& name, const std::string& password = kPassword) {
        return logIn({.name = name, .password = password});
    }
    Reply logInFrom(const std::string& address, const std::string& name,
                    const std::string& password = kPassword) {
        return logIn({.name = name, .password = password, .address = address});
    }
    Reply signUp(const Attempt& attempt) { return send("/auth/register", attempt); }
    // The cookie that the owner's game keeps once it has signed in.
    std::string deviceOf(const std::string& name) { return logIn(name).cookie(common::kDeviceCookieName); }
    void guess(const std::string& name, int times, const std::string& address = {}) {
        for (int attempt = 0; attempt < times; ++attempt) {
            logIn({.name = name, .password = "equivocada", .address = address});
        }
    }
    void standBehindProxy() {
        server.restart([](Config& config) { config.behindProxy = true; });
    }
    Reply get(const std::string& target, const std::string& cookie = {}) {
        return ask(server.httpPort(), {.method = "GET", .target = target, .cookie = cookie});
    }
    void changePassword(const std::string& name, const std::string& password) {
        server.stop();
        {
            SQLite::Database database((server.dataDir() / "vuzezezuruza.sqlite3").string(),
                                      SQLite::OPEN_READWRITE);
            SQLite::Statement change(database, "UPDATE players SET password_hash = ? WHERE name = ?");
            change.bind(1, hashPassword(password, {.passes = 1, .memoryBytes = 8192}));
            change.bind(2, name);
            change.exec();
        }
        server.start();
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
        {"¡¿", kPassword, 400},
        {"R2 ¡2!", kPassword, 400},
        {"R2 ¡Do!", kPassword, 200},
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

// As the game's fonts draw them: the fold is tested in common.
TEST_F(SigningIn, NamesThatTheFontsDrawAlikeAreOne) {
    for (const std::string name : {"Paula", "Olga", "Sara"}) ASSERT_EQ(signUp({.name = name}).status, 200);
    for (const std::string name : {"PauIa", "Pau1a", "Pau|a", "0lga", "8eto", "$ara", "Ana Marla"}) {
        const Reply reply = signUp({.name = name});
        EXPECT_EQ(reply.status, 409) << name;
        EXPECT_EQ(reply.json()["error"], "that name is taken") << name;
    }
    EXPECT_EQ(get("/graph/me", logIn("Pau1a").cookie()).json()["name"], "Paula");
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

// The tables are swept once an hour, so a failure can outlive its hour there by almost another.
TEST_F(SigningIn, FailuresAreForgottenAnHourAfterTheLast) {
    EXPECT_EQ(logIn("Cleo").status, 200);
    server.advance(1min);
    guess("Beto", SignInThrottle::kFreeAttempts);
    server.advance(SignInThrottle::kMemory - 30s);
    EXPECT_EQ(logIn("Cleo").status, 200) << "the sweep, when the failures are not an hour old yet";
    server.advance(1min);
    EXPECT_EQ(logIn("Beto", "equivocada").status, 401);
    EXPECT_EQ(logIn("Beto").status, 200);
}

TEST_F(SigningIn, WithoutAProxyTheAddressIsTheConnections) {
    for (int attempt = 0; attempt < SignInThrottle::kFreeAttempts; ++attempt) {
        logInFrom(fmt::format("192.0.2.{}", attempt), "Beto", "equivocada");
    }
    EXPECT_EQ(logInFrom("192.0.2.200", "Beto").status, 429);
}

// The owner and a stranger share one address, as households and carriers do. The stranger guesses again
// whenever his wait is over.
TEST_F(SigningIn, AStrangerAtTheOwnersAddressCannotKeepHimOut) {
    const std::string device = deviceOf("Beto");
    guess("Beto", SignInThrottle::kFreeAttempts);
    int refused = 0;
    for (int second = 0; second < 40; ++second) {
        guess("Beto", 1);
        refused += logIn({.name = "Beto", .cookie = device}).status != 200;
        server.advance(1s);
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(logIn("Beto").status, 429);
}

TEST_F(SigningIn, OnlyAValidDeviceCookieOfThatAccountGetsPastTheWait) {
    const std::string beto = deviceOf("Beto");
    ASSERT_THAT(beto, testing::StartsWith(std::string(common::kDeviceCookieName) + "="));
    const std::string guessed = fmt::format("{}={}", common::kDeviceCookieName, std::string(48, 'a'));
    guess("Beto", SignInThrottle::kFreeAttempts);
    const std::pair<std::string, int> cookies[] = {
        {beto, 200},
        {"", 429},
        {guessed, 429},
        {deviceOf("Cleo"), 429},
        {"vuzezezuruza_device=" + beto.substr(beto.find('=') + 1) + "0", 429},
        {"vuzezezuruza_session=" + beto.substr(beto.find('=') + 1), 429},
    };
    for (const auto& [cookie, status] : cookies) {
        EXPECT_EQ(logIn({.name = "Beto", .cookie = cookie}).status, status) << cookie;
    }
    const Reply again = logIn({.name = "Beto", .cookie = beto});
    EXPECT_EQ(again.cookie(common::kDeviceCookieName), "") << "the device keeps its cookie";

    changePassword("Beto", "otra contraseña");
    guess("Beto", SignInThrottle::kFreeAttempts);
    EXPECT_EQ(logIn({.name = "Beto", .password = "otra contraseña", .cookie = beto}).status, 429);
}

// A stolen cookie gives its thief a count of his own, no larger than one address gets, and costs the others
// nothing.
TEST_F(SigningIn, ADevicesFailuresAreCountedOnTheirOwn) {
    const std::string device = deviceOf("Beto");
    for (int attempt = 0; attempt < SignInThrottle::kFreeAttempts; ++attempt) {
        EXPECT_EQ(logIn({.name = "Beto", .password = "equivocada", .cookie = device}).status, 401);
    }
    EXPECT_EQ(logIn({.name = "Beto", .cookie = device}).status, 429);
    EXPECT_EQ(logIn("Beto").status, 200);
}

TEST_F(SigningIn, GuessesOnOneAccountFromManyAddressesMeetWaits) {
    const std::string device = deviceOf("Beto");
    standBehindProxy();
    int refused = 0;
    for (int address = 1; address <= 20; ++address) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            refused += logInFrom(fmt::format("203.0.113.{}", address), "Beto", "equivocada").status == 429;
        }
    }
    EXPECT_EQ(refused, 100 - SignInThrottle::kFreeAcrossAddresses);
    EXPECT_EQ(logInFrom("198.51.100.4", "Beto").status, 429);
    EXPECT_EQ(logIn({.name = "Beto", .address = "198.51.100.4", .cookie = device}).status, 200);
    server.advance(SignInThrottle::kLongestWait);
    EXPECT_EQ(logInFrom("198.51.100.4", "Beto").status, 200);
}

TEST_F(SigningIn, GuessesOverManyAccountsFromOneAddressMeetWaits) {
    standBehindProxy();
    std::vector<std::string> names;
    for (int account = 0; account < 30; ++account) {
        names.push_back(fmt::format("Socio {}", account));
        ASSERT_EQ(signUp({.name = names.back(), .address = fmt::format("198.51.100.{}", account)}).status,
                  200);
    }
    int refused = 0;
    for (const std::string& name : names) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            refused += logInFrom("203.0.113.9", name, "equivocada").status == 429;
        }
    }
    EXPECT_EQ(refused, 150 - SignInThrottle::kFreeAcrossAccounts);
    EXPECT_EQ(logInFrom("203.0.113.9", "Beto").status, 429);
    EXPECT_EQ(logInFrom("203.0.113.10", "Beto").status, 200);
}

TEST_F(SigningIn, RegistrationsFromOneAddressArePaced) {
    server.restart([](Config& config) {
        config.behindProxy = true;
        config.freeRegistrations = Config{}.freeRegistrations;
    });
    int count = 0;
    const auto fresh = [&count] { return fmt::format("Nueva {}", ++count); };
    for (int account = 0; account < Config{}.freeRegistrations; ++account) {
        EXPECT_EQ(signUp({.name = fresh(), .address = "203.0.113.9"}).status, 200) << account;
    }
    EXPECT_EQ(signUp({.name = "Beto", .address = "203.0.113.9"}).status, 409) << "a taken name comes first";
    EXPECT_EQ(signUp({.name = fresh(), .address = "203.0.113.9"}).status, 429);
    EXPECT_EQ(signUp({.name = fresh(), .address = "198.51.100.4"}).status, 200);
    server.advance(SignInThrottle::kFirstRegistrationWait);
    EXPECT_EQ(signUp({.name = fresh(), .address = "203.0.113.9"}).status, 200);
    EXPECT_EQ(signUp({.name = fresh(), .address = "203.0.113.9"}).status, 429);
}

// The hashes are made slow enough that a flood fills their queue before the owner signs in.
TEST_F(SigningIn, AFloodOfNewAccountsLeavesRoomForTheOwner) {
    server.restart([](Config& config) { config.hashCost = {.passes = 1, .memoryBytes = 8 * 1024 * 1024}; });
    int accounts = 0;
    const auto floodRegistrations = [&] {
        std::vector<std::unique_ptr<Wire>> flood;
        for (int account = 0; account < 200; ++account) {
            const std::string form =
                common::formatQuery({{"name", fmt::format("Flood {}", ++accounts)}, {"password", kPassword}});
            flood.push_back(std::make_unique<Wire>(server.httpPort()));
            flood.back()->send(fmt::format("POST /auth/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                           form.size(), form));
        }
        return flood;
    };
    // The latest are the likeliest to have been refused, and their refusals do not wait for the hashes.
    const auto filledTheQueue = [](const std::vector<std::unique_ptr<Wire>>& flood) {
        return std::ranges::any_of(flood | std::views::reverse, [](const auto& wire) {
            return wire->readLine().value_or("").find(" 503 ") != std::string::npos;
        });
    };
    for (int attempt = 0; attempt <= SignInThrottle::kFreeAttempts; ++attempt) {
        const auto flood = floodRegistrations();
        EXPECT_EQ(signUp({.name = "Beto"}).status, 409) << "a taken name waits for no hash";
        EXPECT_EQ(logIn("Beto").status, 200) << attempt;
        EXPECT_TRUE(filledTheQueue(flood)) << attempt;
    }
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

// Looks as the second version folded them, where these names were four.
TEST_F(SigningIn, ADatabaseOfTheSecondVersionSignsInAsBefore) {
    server.stop();
    const std::filesystem::path file = server.dataDir() / "vuzezezuruza.sqlite3";
    for (const std::string suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    {
        SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(kSchema);
        old.exec(kMigrations[0]);
        old.exec("PRAGMA user_version = 2");
        SQLite::Statement insert(old,
                                 "INSERT INTO players (name, name_key, name_look, password_hash, last_seen) "
                                 "VALUES (?, ?, ?, ?, 0)");
        const std::pair<std::string, std::string> names[] = {
            {"0lga", "0lga"}, {"Olga", "olga"}, {"Paula", "paula"}, {"PauIa", "pauia"}};
        for (const auto& [name, look] : names) {
            insert.bind(1, name);
            insert.bind(2, common::upper(name));
            insert.bind(3, look);
            insert.bind(4, hashPassword(kPassword, {.passes = 1, .memoryBytes = 8192}));
            insert.exec();
            insert.reset();
        }
    }
    server.start();

    const std::pair<std::string, std::string> logins[] = {
        {"0lga", "0lga"},   {"olga", "Olga"},   {"0LGA", "0lga"},   {"Paula", "Paula"},
        {"PauIa", "PauIa"}, {"pauia", "PauIa"}, {"Pau1a", "Paula"},
    };
    for (const auto& [name, account] : logins) {
        const Reply reply = logIn(name);
        ASSERT_EQ(reply.status, 200) << name;
        EXPECT_EQ(get("/graph/me", reply.cookie()).json()["name"], account) << name;
    }
    for (const std::string name : {"Pau|a", "OIga", "Olga", "pauia"}) {
        EXPECT_EQ(signUp({.name = name}).status, 409) << name;
    }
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
