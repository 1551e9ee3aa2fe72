#include "platform/audio/mixer.hpp"

#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::detail {
namespace {

constexpr int kHertz = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kNoLimit = -1;

bool isShort(const std::string& path) {
    constexpr std::uintmax_t kSecondOfMp3 = 16'000;
    std::error_code error;
    return std::filesystem::file_size(path, error) <= kSecondOfMp3;
}

int ticks(Millis time) {
    return static_cast<int>(time.count());
}

}  // namespace

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    open_ = Mix_OpenAudio(kHertz, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (!open_) return;
    channels_ = {};
    kept_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preload(const std::string& path) {
    if (open_ && isShort(path)) decoded(path);
}

void Mixer::play(const Cue& cue) {
    if (!open_) return;
    Channel& channel = channels_[cue.channel];
    Mix_HaltChannel(cue.channel);
    releaseFinished();
    channel.sound = decoded(cue.path);
    if (!channel.sound) return;

    // Halting a channel in mid-fade puts back the volume that it had before the fade.
    setVolume(cue.channel, channel.volume);
    const int limit = cue.limit ? ticks(*cue.limit) : kNoLimit;
    if (cue.fadeIn > Millis{0}) {
        Mix_FadeInChannelTimed(cue.channel, channel.sound.get(), cue.loops, ticks(cue.fadeIn), limit);
    } else {
        Mix_PlayChannelTimed(cue.channel, channel.sound.get(), cue.loops, limit);
    }
}

void Mixer::fadeOut(int channel, Millis time) {
    if (!open_) return;
    Mix_FadeOutChannel(channel, ticks(time));
    // The mixer does not fade a channel that is silent just now, and would let it run on.
    Mix_ExpireChannel(channel, std::max(ticks(time), 1));
}

void Mixer::setVolume(int channel, double volume) {
    channels_[channel].volume = volume;
    if (open_) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::setPaused(bool paused) {
    constexpr int kEveryChannel = -1;
    if (!open_) return;
    if (paused) {
        Mix_Pause(kEveryChannel);
    } else {
        Mix_Resume(kEveryChannel);
    }
}

Mixer::Sound Mixer::decoded(const std::string& path) {
    if (const auto found = kept_.find(path); found != kept_.end()) return found->second;
    Sound sound(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (isShort(path)) kept_.emplace(path, sound);
    return sound;
}

void Mixer::releaseFinished() {
    for (int number = 1; number <= Audio::kChannels; ++number) {
        if (!Mix_Playing(number)) channels_[number].sound.reset();
    }
}

}  // namespace platform::detail
