/*
 * Reads the settings from TOML files, the shipped one first and then the caller's over it, and
 * finds the default data folder from the environment. A file that cannot be read or holds a bad
 * value ends the loading with an error that names the file.
 */
#include "server/config.hpp"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "common/resources.hpp"

namespace server {
namespace {

void readText(const toml::table& file, std::string_view key, std::string& setting) {
    const auto node = file.at_path(key);
    // An absent key keeps what an earlier file set. A value that is not a text reads as empty, and
    // is rejected like an empty one.
    if (!node) return;
    setting = node.value_or(std::string());
    if (setting.empty()) throw std::runtime_error(fmt::format("{} must be a text that is not empty", key));
}

void readFile(const std::filesystem::path& path, Settings& settings) try {
    const toml::table file = toml::parse_file(path.string());
    readText(file, "server.database", settings.databaseName);
    readText(file, "chat.key", settings.connectKey);
    readText(file, "services.rooms_api_key", settings.roomKeys.application);
    readText(file, "services.rooms_secret_key", settings.roomKeys.secret);
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot read the settings in {}: {}", path.string(), error.what()));
}

std::filesystem::path environmentPath(const char* name) {
    const char* const value = std::getenv(name);
    // getenv gives null for an unset name, from which no path may be made.
    return value ? value : "";
}

}  // namespace

Settings loadSettings(const std::filesystem::path& overrides) {
    Settings settings;
    readFile(common::resourceDir() / "settings.toml", settings);
    if (!overrides.empty()) readFile(overrides, settings);
    return settings;
}

std::filesystem::path defaultDataDir() {
    std::filesystem::path dataHome = environmentPath("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME counts as unset.
    if (dataHome.empty()) dataHome = environmentPath("HOME") / ".local/share";
    return dataHome / "vuzezezuruza-server";
}

}  // namespace server
