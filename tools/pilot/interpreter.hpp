// The pilot's language: a command a line, each answered by a line of JSON.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace pilot {

class Pilot;

class Interpreter {
public:
    explicit Interpreter(Pilot& pilot) : pilot_(pilot) {}

    // {"ok":true,…} or {"ok":false,"error":"…"}. An asset that has been found missing since the last
    // answer is an error too, although the command has run.
    std::string answer(std::string_view line);

private:
    void requireAssets();

    Pilot& pilot_;
    std::set<std::string> reportedMissing_;
};

}  // namespace pilot
