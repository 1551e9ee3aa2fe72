// Players written straight into a data folder, which spares the load their password hashes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/player_id.hpp"

namespace loadgen {

struct SignedIn {
    server::PlayerId id;
    std::string cookie;
};

// Stores so many players and signs in the last few, who stand at the bottom of every ranking.
std::vector<SignedIn> populate(const std::filesystem::path& dataDir, int stored, int signedIn);

}  // namespace loadgen
