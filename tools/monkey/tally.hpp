// What a run has done and seen.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display.hpp"

namespace monkey {

class Tally {
public:
    // Counts an event under its kind, and the screens that `viewer` has entered since his last one.
    void note(const std::string& kind, const std::string& viewer,
              const std::vector<platform::VisibleNode>& scene);
    void count(const std::string& what, int times = 1) { counts_[what] += times; }

    std::int64_t events() const { return events_; }
    void print() const;

private:
    std::int64_t events_ = 0;
    std::uint64_t fingerprint_ = 0;  // of the events and the screens, in their order
    std::map<std::string, std::int64_t> counts_;
    std::map<std::string_view, std::int64_t> visits_;
    std::map<std::string, std::set<std::string_view>> showing_;
};

}  // namespace monkey
