// The sound device and the decoded sounds. Opening and decoding are slow: see Speaker.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.hpp"
#include "platform/audio/stream.hpp"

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

    // Decodes a short sound ahead of its first use. Longer ones are decoded as they play.
    void preload(const std::string& path);
    void play(const Cue& cue);
    void fadeOut(int channel, Millis time);
    void setVolume(int channel, double volume);
    void setPaused(bool paused);

private:
    using Sound = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        Sound sound;
        std::unique_ptr<Stream> stream;
        double volume = 1;
    };

    Sound decoded(const std::string& path);
    bool playStreamed(const Cue& cue);
    void start(const Cue& cue, Mix_Chunk* chunk, int loops, std::optional<Millis> limit);
    void releaseFinished();

    bool open_ = false;
    std::optional<DeviceFormat> streamable_;  // nothing when the device takes another kind of sample
    std::vector<std::uint8_t> silence_;
    Sound carrier_;                      // loops under a stream, which writes over it
    std::map<std::string, Sound> kept_;  // the short ones, decoded whole
    std::array<Channel, Audio::kChannels + 1> channels_;
};

}  // namespace platform::detail
