// What every screen draws with: the stage, the logical screen's measures, time and chance.
#pragma once

#include "platform/display.hpp"
#include "platform/random.hpp"
#include "platform/timeline.hpp"

namespace ui {

// The words that screens are written in. A folder of screens opens this namespace into its own.
inline namespace tipos {

using namespace std::chrono_literals;

using platform::Align, platform::Bounds, platform::Color, platform::Corners, platform::Size, platform::Vec;
using platform::Button, platform::Group, platform::Image, platform::Node, platform::ScrollView,
    platform::Text;
using platform::Callback, platform::Millis, platform::Timeline, platform::Timer;
using platform::grey, platform::kBlack, platform::kInk, platform::kWhite, platform::rgb;
using platform::kBottom, platform::kCentre, platform::kLeft, platform::kRight, platform::kTop,
    platform::kTopLeft;
using platform::Owned, platform::TextDesc, platform::Touch, platform::TouchPhase;

inline constexpr const char* fuente = "hobo bold.ttf";
inline constexpr const char* fuente2 = "AlbertText-Bold.ttf";
inline constexpr const char* fuenteGotica = "Scary Halloween Font.ttf";

inline constexpr Color kRojoOscuro{0.3, 0, 0};
inline constexpr Color kTurquesa{0.02, 0.6, 0.53};
inline constexpr platform::Emboss kRelieveNegro{kBlack, kBlack};

}  // namespace tipos

// Screens are designed for 320 x 480, and spread over whatever more the device has.
struct Lienzo {
    platform::Display& display;
    Timeline& plain;    // runs to its end whatever screen comes next
    Timeline& manager;  // stopped by cancel-all
    platform::Random& random;
    Callback clic;  // the sound of a button

    const Group stage = display.stage();
    const double W = display.size().w;
    const double H = display.size().h;
    const Vec centro{W / 2, H / 2};
    const double ratiox = W / 320;
    const double ratioy = H / 480;
    // Half the width and half the height beyond the design's.
    const Vec margen{(W - 320) / 2, (H - 480) / 2};
};

}  // namespace ui
