// A signed-in player on the main menu, and the ways in which a server can answer badly.
#pragma once

#include <array>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace social::test {

using namespace shell::vocabulario;
using nlohmann::json;
using support::Reply;

inline constexpr const char* kCruz = "botones/09.png";

struct Mala {
    const char* nombre;
    Reply reply;
};

// The refusal's body would pass for a success, were its status overlooked.
inline const std::array<Mala, 2> kFallos{{
    {"time-out", {.error = true}},
    {"500", {.status = 500, .body = R"({"msgadd":1,"data":[],"leaderboard":[]})"}},
}};
inline const Mala kNoEsJson{"not JSON", {.body = "<b>Warning</b>"}};
inline const Mala kOtrosTipos{"wrong types", {.body = R"({"data":7,"leaderboard":"x","miposicion":[]})"}};
inline const Mala kSinFilas{"missing rows", {.body = R"({"data":[null,{}],"leaderboard":[null,{}]})"}};

struct EnElMenu : testing::Test {
    EnElMenu() { ana.wait(7s); }

    void pulsa(const std::string& nombre,
               support::Player::Caller caller = support::Player::Caller::current()) {
        ana.press(nombre, caller);
        ana.wait(1100ms);
    }
    Vec sitio(const std::string& nombre) const { return ana.find(nombre).bounds.centre(); }

    // The dial is empty for a moment between two turns, so it takes two looks.
    bool sinReloj() {
        const bool antes = ana.sees("reloj0.png");
        ana.wait(100ms);
        return !antes && !ana.sees("reloj0.png");
    }

    support::Player ana{
        {.record =
             R"({"bienvenida":true,"checkedYoutube":true,"idusuario":"7","idjugador":12,"nombre":"Ana"})"}};
    App& app = ana.app();
    support::ScriptedWeb& web = ana.web;
};

}  // namespace social::test
