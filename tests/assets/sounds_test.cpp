#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "assets/files.hpp"

namespace assets {
namespace {

constexpr int rate = 44100;
constexpr std::size_t samplesASecond = 2 * rate;

const std::map<std::string, double> secondsOfTune = {
    {"sonidos/finales/introp bajo mas.mp3", 40},
    {"sonidos/finales/juego fondo sin.mp3", 38.4},
    {"sonidos/finales/juego fondo con .mp3", 38.4},
    {"sonidos/22/hip hop.mp3", 32},
    {"sonidos/22/tristeza.mp3", 32},
};

const std::set<std::string> shortMusic = {
    "sonidos/gente vociando.mp3", "sonidos/yahoo.mp3",         "sonidos/finales/expetativa navaja.mp3",
    "sonidos/22/barbaro.mp3",     "sonidos/22/transicion.mp3",
};

// The level of the loudest tenth of a second, in dB under full scale.
double loudness(std::span<const float> samples) {
    constexpr std::size_t window = samplesASecond / 10;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / window);
}

// Decodes with the game's own mixer, since what matters is what that makes of a file.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static std::vector<float> decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((rendered / name).c_str());
        if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        std::vector<float> samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(Sounds, AllAreHeardNoneClipsAndEffectsAreLevel) {
    std::map<double, std::string> effects;
    for (const auto& name : filesIn(rendered, ".mp3")) {
        const auto samples = decode(name);
        const double level = loudness(samples);
        EXPECT_GT(level, -26) << name;
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9F; }))
            << name;
        if (!secondsOfTune.contains(name) && !shortMusic.contains(name)) effects[level] = name;
    }
    ASSERT_FALSE(effects.empty());
    const auto& [softest, softestName] = *effects.begin();
    const auto& [loudest, loudestName] = *effects.rbegin();
    EXPECT_LT(loudest - softest, 4) << loudestName << " against " << softestName;
}

// Padding left by the encoder would be a stumble each time round.
TEST_F(Sounds, TunesLastTheirBarsExactlyAndJoinWithoutAClick) {
    for (const auto& [name, seconds] : secondsOfTune) {
        const auto samples = decode(name);
        ASSERT_NEAR(static_cast<double>(samples.size()) / samplesASecond, seconds, 0.001) << name;
        EXPECT_NEAR(samples.back(), samples[1], 0.02) << name;
    }
}

}  // namespace
}  // namespace assets
