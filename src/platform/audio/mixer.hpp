// The sound device and the decoded sounds. Opening and decoding are slow: see Speaker.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.hpp"

struct Mix_Chunk;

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

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Decodes a sound ahead of its first use, unless it is too long to keep.
    void preload(const std::string& path);
    void play(const Cue& cue);
    void fadeOut(int channel, Millis time);
    void setVolume(int channel, double volume);
    void setPaused(bool paused);

private:
    using Sound = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        Sound sound;
        double volume = 1;
    };

    Sound decoded(const std::string& path);
    void releaseFinished();

    bool open_ = false;
    std::map<std::string, Sound> kept_;  // the short ones; a long tune lives only while a channel plays it
    std::array<Channel, Audio::kChannels + 1> channels_;
};

}  // namespace platform::detail
