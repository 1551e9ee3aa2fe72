// Sounds on numbered channels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/time.hpp"

namespace platform {

class Console;
class Files;
class Timeline;

struct Playback {
    std::string file;  // among the resources
    int channel = 1;
    int loops = 0;  // repeats after the first time; -1 never ends
    Millis fadeIn{0};
    std::optional<Millis> limit;
    // Runs on the game's thread when the sound reaches its end; not when it is stopped or replaced.
    Callback onComplete;
};

class Audio {
public:
    static constexpr int kChannels = 32;  // numbered from 1

    virtual ~Audio() = default;

    // Says that a sound will be wanted. Never blocks on decoding.
    virtual void preload(const std::string& file) = 0;
    // Replaces whatever the channel plays.
    virtual void play(Playback playback) = 0;
    virtual void fadeOut(int channel, Millis time) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // False from the moment a channel starts to fade out.
    virtual bool playing(int channel) const = 0;
    virtual void setSuspended(bool suspended) = 0;
};

// Without `device`, or where there is none, nothing is heard but sounds last as long and still complete.
std::unique_ptr<Audio> makeAudio(bool device, const Files& files, Timeline& plain, Console& console);

}  // namespace platform
