// A real-time limit on a wait that the monkey's own clock does not move, so that a wait that could last for
// ever ends the episode with its seed instead of hanging the run.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace monkey {

class Patience {
public:
    static constexpr std::chrono::seconds kLongest{90};

    explicit Patience(std::string_view what) : what_(what) {}

    // Throws once the wait has lasted longer than any honest one can.
    void check() const {
        if (std::chrono::steady_clock::now() - started_ > kLongest)
            throw std::runtime_error("waited more than " + std::to_string(kLongest.count()) + " s for " +
                                     what_);
    }

private:
    std::string what_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace monkey
