// The tiles of a lobby's friend grid, five to a row.
#pragma once

#include <functional>
#include <string>

#include "shell/app.hpp"

namespace social {

using namespace shell::vocabulario;

// Tiles do not depend on it once they are made, so it may be a local of the function that fills a list.
class GeneraAmigos {
public:
    explicit GeneraAmigos(App& app) : app_(app) {}

    // Starts again at the first cell.
    void set() { cuenta_ = 0; }
    // The tile at the next cell, as a new group of `lista`. `ahora` is the server's time.
    Group nuevo(const Group& lista, const shell::FilaAmigo& amigo, const std::string& ahora);

    // What a tap does on the tiles made from now on, which are numbered from 1. The click, the growth under
    // the finger and the hand-over of a drag to the list come with it.
    std::function<void(int id)> CBACK;

private:
    App& app_;
    int cuenta_ = 0;
};

}  // namespace social
