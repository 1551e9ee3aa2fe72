/*
 * Makes random tokens, digests them, and hashes and checks passwords with libsodium. Each public
 * function starts the library itself, so callers need no preparation.
 */
#include "server/secrets.hpp"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace server {
namespace {

// Safe to call again, and from any thread.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("no source of random numbers");
}

// Two lowercase digits for each byte, so the 24 bytes of a token become 48 characters.
std::string hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string randomToken() {
    startSodium();
    std::array<unsigned char, 24> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

std::size_t randomBelow(std::size_t bound) {
    startSodium();
    // The bound has to fit in 32 bits. Every value is equally likely, which a plain remainder
    // would not ensure.
    return randombytes_uniform(static_cast<std::uint32_t>(bound));
}

std::string tokenDigest(std::string_view token) {
    // No key or salt goes in, so equal tokens give equal digests and can be looked up by them.
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return hex(digest);
}

std::string hashPassword(std::string_view password, HashCost cost) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), cost.passes, cost.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    startSodium();
    // The salt and the costs are read from the hash itself, so hashes made at another cost still
    // match.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
