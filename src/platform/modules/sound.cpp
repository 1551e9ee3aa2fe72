// The sound library's part of the game: the mixer, over SDL_mixer.
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio.hpp"
#include "platform/audio/stream.hpp"
#include "platform/modules.hpp"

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

// Runs on the device's thread, over the channel's own samples, before its volume and fades apply.
void streamInto(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<Stream*>(stream)->fill(
        {static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

std::optional<DeviceFormat> streamableFormat() {
    int hertz = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&hertz, &format, &channels) || format != AUDIO_S16SYS || channels > 2)
        return std::nullopt;
    return DeviceFormat{.hertz = hertz, .channels = channels};
}

class SdlMixer final : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void preload(const std::string& path) override;
    void play(const Cue& cue) override;
    void fadeOut(int channel, Millis time) override;
    void setVolume(int channel, double volume) override;
    void setPaused(bool paused) override;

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

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    open_ = Mix_OpenAudio(kHertz, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
        streamable_ = streamableFormat();
        constexpr std::size_t kCarrierFrames = 4096;
        silence_.resize(kCarrierFrames * sizeof(std::int16_t) * (streamable_ ? streamable_->channels : 2));
        carrier_ =
            Sound(Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size())), Mix_FreeChunk);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    constexpr int kEveryChannel = -1;
    Mix_HaltChannel(kEveryChannel);  // before the streams go, which the device reads
    channels_ = {};
    carrier_.reset();
    kept_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::preload(const std::string& path) {
    if (open_ && isShort(path)) decoded(path);
}

void SdlMixer::play(const Cue& cue) {
    if (!open_) return;
    Channel& channel = channels_[cue.channel];
    Mix_HaltChannel(cue.channel);
    releaseFinished();
    if (!isShort(cue.path) && playStreamed(cue)) return;
    channel.sound = decoded(cue.path);
    if (channel.sound) start(cue, channel.sound.get(), cue.loops, cue.limit);
}

bool SdlMixer::playStreamed(const Cue& cue) {
    if (!streamable_ || !carrier_) return false;
    std::unique_ptr<Stream> stream = Stream::open(cue.path, *streamable_, cue.loops);
    if (!stream || Mix_RegisterEffect(cue.channel, streamInto, nullptr, stream.get()) == 0) return false;

    // The carrier loops for as long as the tune lasts with its loops, and the device then lets it go.
    std::optional<Millis> limit = stream->length();
    if (cue.limit) limit = std::min(*cue.limit, limit.value_or(*cue.limit));
    channels_[cue.channel].stream = std::move(stream);
    start(cue, carrier_.get(), -1, limit);
    return true;
}

void SdlMixer::start(const Cue& cue, Mix_Chunk* chunk, int loops, std::optional<Millis> limit) {
    // Halting a channel in mid-fade puts back the volume that it had before the fade.
    setVolume(cue.channel, channels_[cue.channel].volume);
    const int ticksLimit = limit ? ticks(*limit) : kNoLimit;
    if (cue.fadeIn > Millis{0}) {
        Mix_FadeInChannelTimed(cue.channel, chunk, loops, ticks(cue.fadeIn), ticksLimit);
    } else {
        Mix_PlayChannelTimed(cue.channel, chunk, loops, ticksLimit);
    }
}

void SdlMixer::fadeOut(int channel, Millis time) {
    if (!open_) return;
    Mix_FadeOutChannel(channel, ticks(time));
    // The mixer does not fade a channel that is silent just now, and would let it run on.
    Mix_ExpireChannel(channel, std::max(ticks(time), 1));
}

void SdlMixer::setVolume(int channel, double volume) {
    channels_[channel].volume = volume;
    if (open_) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlMixer::setPaused(bool paused) {
    constexpr int kEveryChannel = -1;
    if (!open_) return;
    if (paused) {
        Mix_Pause(kEveryChannel);
    } else {
        Mix_Resume(kEveryChannel);
    }
}

SdlMixer::Sound SdlMixer::decoded(const std::string& path) {
    if (const auto found = kept_.find(path); found != kept_.end()) return found->second;
    Sound sound(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (isShort(path)) kept_.emplace(path, sound);
    return sound;
}

void SdlMixer::releaseFinished() {
    for (int number = 1; number <= Audio::kChannels; ++number) {
        if (!Mix_Playing(number)) {
            // One that never started would still hold it.
            if (channels_[number].stream) Mix_UnregisterAllEffects(number);
            channels_[number].sound.reset();
            channels_[number].stream.reset();
        }
    }
}

std::unique_ptr<Mixer> openSdlMixer() {
    return std::make_unique<SdlMixer>();
}

}  // namespace
}  // namespace platform::detail

extern "C" const platform::detail::SoundModule vuzeSoundModule{.openMixer = platform::detail::openSdlMixer};
