// The system's alert box: a title, a text and one button that closes it.
#pragma once

#include <string>

namespace platform {

class Display;

void showAlert(Display& display, const std::string& title, const std::string& text,
               const std::string& button);

}  // namespace platform
