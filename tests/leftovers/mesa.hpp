// A game that has got past its credits, for a module to be opened on.
#pragma once

#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace leftovers {

using namespace shell::vocabulario;
using testing::ElementsAre;
using testing::IsEmpty;

class Mesa : public testing::Test {
protected:
    Mesa() { ana.wait(7s); }

    Vec sitioDe(const std::string& nombre) const { return ana.find(nombre).bounds.centre(); }

    // An advert, which comes by chance, would cover what the tests press.
    static support::Device sinAnuncios() {
        support::Device device{.record = R"({"bienvenida":true,"checkedYoutube":true})"};
        device.settings.advertKey.clear();
        return device;
    }

    support::Player ana{sinAnuncios()};
    App& app = ana.app();
    Registro& Game = app.Game;
};

}  // namespace leftovers
