// The sound device and the decoded sounds. Opening and decoding are slow: see Speaker.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/time.hpp"

namespace platform::detail {

// Without a device every call does nothing.
class Mixer {
public:
    struct Cue {
        std::string path;
        int channel = 1;
        int loops = 0;
        Millis fadeIn{0};
        std::optional<Millis> limit;
    };

    virtual ~Mixer() = default;

    // Decodes a short sound ahead of its first use. Longer ones are decoded as they play.
    virtual void preload(const std::string& path) = 0;
    virtual void play(const Cue& cue) = 0;
    virtual void fadeOut(int channel, Millis time) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual void setPaused(bool paused) = 0;
};

// Opens the device, through the sound library, which it loads first. It takes a while.
std::unique_ptr<Mixer> openMixer();

}  // namespace platform::detail
