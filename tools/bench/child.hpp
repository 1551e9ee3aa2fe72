// Runs one of the programs that lie beside this one, and tells what it cost.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Finished {
    std::string output;
    double millis = 0;  // from its start to its end, or to its first frame
    double peakMegabytes = 0;
};

enum class Until { ItEnds, FirstFrame };

// Throws std::runtime_error when the program fails.
Finished runChild(std::vector<std::string> command, Until until = Until::ItEnds);

}  // namespace bench
