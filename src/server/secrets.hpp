// Random keys and password hashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

struct HashCost {
    std::uint64_t passes = 2;
    std::size_t memoryBytes = 19 * 1024 * 1024;
};

// 192 random bits as hex digits.
std::string randomToken();

// From 0 to bound - 1.
std::size_t randomBelow(std::size_t bound);

// What is stored in place of a token, so that a copy of the database signs nobody in.
std::string tokenDigest(std::string_view token);

// Argon2id. Both are slow on purpose and belong on a thread of their own.
std::string hashPassword(std::string_view password, HashCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);

}  // namespace server
