/*
 * Keeps a playing flag and an end timer for each channel on the game's side, and passes the
 * audible work as jobs to the speaker's thread. A sound's life starts in play, which looks up its
 * length, frees the channel, sets the timer and posts a cue; it ends in the timer's callback, or
 * in vacate when it is stopped or replaced. The jobs leave the channels alone and share with the
 * game's thread just the cache of durations, which a mutex guards.
 */
#include "platform/audio.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "platform/audio/mixer.hpp"
#include "platform/audio/mp3.hpp"
#include "platform/audio/speaker.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/timeline.hpp"

namespace platform {
namespace {

using detail::Mixer;

bool isChannel(int number) {
    return number >= 1 && number <= Audio::kChannels;
}

// Nothing for a sound that never ends.
std::optional<Millis> playingTime(const Playback& playback, Millis once) {
    // An endless sound ends at its limit, if it has one. Otherwise the shorter time wins: 3000 ms
    // with 2 loops makes 9000, which a limit of 5000 cuts to 5000.
    if (playback.loops < 0) return playback.limit;
    const Millis whole = once * (playback.loops + 1);
    return std::min(whole, playback.limit.value_or(whole));
}

// What plays and when it ends is decided on the game's clock; the speaker, if any, only follows.
class ClockedAudio final : public Audio {
public:
    ClockedAudio(bool device, const Files& files, Timeline& plain, Console& console)
        : files_(files), plain_(plain), console_(console) {
        if (device) speaker_.emplace();
    }

    // The timers' callbacks capture `this`, so none may fire once the object is gone.
    ~ClockedAudio() override {
        for (const Channel& channel : channels_) channel.end.cancel();
    }

    void preload(const std::string& file) override {
        if (!files_.exists(file, Folder::Resources)) return console_.reportMissing(file);
        // Without a speaker nothing is measured ahead; durationOf does it at the first play.
        if (!speaker_) return;
        // Reading a whole file for its length would hold up the frame that first plays it.
        speaker_->postWhenIdle([this, file, path = pathOf(file)](Mixer& mixer) {
            // The lock is not held while the file is measured, so the game's thread can look up
            // other sounds meanwhile. If it has added this same file by then, try_emplace keeps
            // the entry that is there.
            if (!knowsDurationOf(file)) {
                const auto duration = measured(file);
                const std::scoped_lock lock(durationsMutex_);
                durations_.try_emplace(file, duration);
            }
            mixer.preload(path);
        });
    }

    void play(Playback playback) override {
        const int number = playback.channel;
        if (!isChannel(number)) return;
        const auto once = durationOf(playback.file);
        if (!once) {
            console_.reportMissing(playback.file);
            // A sound without a known length still silences what the channel was playing, and its
            // onComplete does not run.
            return fadeOut(number, Millis{0});
        }

        // The old timer has to go before the new state is set, or the end of the replaced sound
        // would mark the new one as finished.
        vacate(number);
        channels_[number].playing = true;
        if (const auto time = playingTime(playback, *once)) endAfter(*time, number, playback.onComplete);
        tell([cue = cueFor(playback)](Mixer& mixer) { mixer.play(cue); });
    }

    void fadeOut(int channel, Millis time) override {
        if (!playing(channel)) return;
        // The channel counts as free at once, while the mixer may still be fading, and the
        // onComplete of the faded sound is dropped.
        vacate(channel);
        tell([=](Mixer& mixer) { mixer.fadeOut(channel, time); });
    }

    void setVolume(int channel, double volume) override {
        if (!isChannel(channel)) return;
        tell([=](Mixer& mixer) { mixer.setVolume(channel, std::clamp(volume, 0.0, 1.0)); });
    }

    bool playing(int channel) const override { return isChannel(channel) && channels_[channel].playing; }

    void setSuspended(bool suspended) override {
        tell([=](Mixer& mixer) { mixer.setPaused(suspended); });
    }

private:
    struct Channel {
        bool playing = false;
        Timer end;
    };

    void vacate(int number) {
        channels_[number].end.cancel();
        channels_[number] = {};
    }

    void endAfter(Millis time, int number, Callback onComplete) {
        channels_[number].end = plain_.after(time, [this, number, onComplete = std::move(onComplete)] {
            // Freed before the callback runs, because onComplete may start another sound on this
            // channel, and a later reset would wipe that out.
            channels_[number] = {};
            if (onComplete) onComplete();
        });
    }

    std::optional<Millis> durationOf(const std::string& file) {
        const std::scoped_lock lock(durationsMutex_);
        // A failed measurement is stored as an empty entry, so a bad file is not read again on the
        // next play. The lock stays held while measuring, which keeps the speaker's thread from
        // seeing a half-made entry.
        const auto [entry, isNew] = durations_.try_emplace(file);
        if (isNew) entry->second = measured(file);
        return entry->second;
    }

    // A sound played before its turn to be measured ahead has been measured already.
    bool knowsDurationOf(const std::string& file) {
        const std::scoped_lock lock(durationsMutex_);
        return durations_.contains(file);
    }

    std::optional<Millis> measured(const std::string& file) const {
        return detail::mp3Duration(files_.read(file, Folder::Resources).value_or(""));
    }

    // value() throws when there is no path, so preload first checks that the file exists and play
    // first needs its duration.
    std::string pathOf(const std::string& file) const { return files_.path(file, Folder::Resources).value(); }

    Mixer::Cue cueFor(const Playback& playback) const {
        return {.path = pathOf(playback.file),
                .channel = playback.channel,
                .loops = playback.loops,
                .fadeIn = playback.fadeIn,
                .limit = playback.limit};
    }

    void tell(detail::Speaker::Job job) {
        if (speaker_) speaker_->post(std::move(job));
    }

    const Files& files_;
    Timeline& plain_;
    Console& console_;
    // One slot more than there are channels, so that a number from 1 to 32 is the index itself;
    // slot 0 stays idle.
    std::array<Channel, kChannels + 1> channels_;
    std::mutex durationsMutex_;  // the speaker's thread measures them ahead
    std::map<std::string, std::optional<Millis>> durations_;
    std::optional<detail::Speaker> speaker_;  // last, so that its thread stops first
};

}  // namespace

std::unique_ptr<Audio> makeAudio(bool device, const Files& files, Timeline& plain, Console& console) {
    return std::make_unique<ClockedAudio>(device, files, plain, console);
}

}  // namespace platform
