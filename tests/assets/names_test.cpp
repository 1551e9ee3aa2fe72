#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "assets/files.hpp"

namespace assets {
namespace {

// The whole picture and sound names on a line of code; not patterns, addresses or the ends of joined names.
std::vector<std::string> namesOn(const std::string& line) {
    static const std::regex literal(R"re((\+\s*)?"(\w[^"{}:]*\.(?:png|mp3))")re");
    std::vector<std::string> names;
    if (line.find(".png\"") == std::string::npos && line.find(".mp3\"") == std::string::npos) return names;
    for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
        if (!(*match)[1].matched) names.push_back((*match)[2]);
    }
    return names;
}

// A missing picture or sound is no error while playing: it is just not there.
TEST(Names, EveryPictureAndSoundInTheGamesCodeIsRendered) {
    const std::filesystem::path sources = GAME_SOURCES;
    for (const auto* extension : {".cpp", ".hpp"}) {
        for (const auto& file : filesIn(sources, extension)) {
            if (file.starts_with("server/")) continue;
            std::ifstream code(sources / file);
            for (std::string line; std::getline(code, line);) {
                for (const auto& name : namesOn(line.substr(0, line.find("// ")))) {
                    EXPECT_TRUE(std::filesystem::exists(rendered / name)) << file << " names " << name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace assets
