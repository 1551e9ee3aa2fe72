// A paragraph with both margins straight.
#pragma once

#include <string>

#include "ui/lienzo.hpp"

namespace shell {

struct Parrafo {
    std::string text;
    double maxWidth = 0;   // zero: the screen's width
    double maxHeight = 0;  // with one, the font shrinks until the paragraph is no taller
    std::string font;      // empty: the system font
    double fontSize = 12;
    ui::Color fillColor = ui::kWhite;
    bool rtl = false;
    bool embossed = true;
};

// One text a word, in a new group inside `padre` whose content starts at its origin. Every line but the
// last is stretched to the width; any white space only parts words.
ui::Group justifyFull(const ui::Lienzo& lienzo, const ui::Group& padre, const Parrafo& parrafo);

}  // namespace shell
