// What a tool that plays the game needs to know of it: the way in, the hidden answers and the keyboard.
#pragma once

#include <functional>
#include <string>

#include "pilot/pilot.hpp"

namespace pilot {

// The record of a player who is past the welcome and the channel's offer.
inline constexpr const char* kReturningPlayer = R"({"bienvenida":true,"checkedYoutube":true})";
// How long the credits keep such a player from the menu.
inline constexpr platform::Millis kCredits{7000};

// Waits until it is there, gives it a second to come to rest, and taps it. Throws when it never comes.
void awaitAndPress(Pilot& pilot, const std::string& name);
// Fills in the open sign-in sheet, and presses one of its buttons.
void submitSignIn(Pilot& pilot, const std::string& name, const std::string& button);
// From the main menu and back to it, with a new account on the game's server.
void signUp(Pilot& pilot, const std::string& name);
// One asks and the other accepts, without their screens. Throws when the server does not agree.
void befriend(Pilot& asking, Pilot& accepting);

// The answer of the latest single-player round; empty while there is none.
std::string soloAnswer(const Pilot& pilot);
// Tells the answer of every online match that is dealt to this game from now on.
void overhearDeals(Pilot& pilot, std::function<void(const std::string& answer)> listener);

// Whether this key, from A to Z, uncovers some of the answer.
bool uncovers(char key, const std::string& answer);
// False when the keyboard does not show that key.
bool pressKey(Pilot& pilot, char key);

}  // namespace pilot
