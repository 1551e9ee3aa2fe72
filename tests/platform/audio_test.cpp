/*
 * Checks sound from the whole Audio down to the reading of a file. AudioTest runs the same
 * expectations with and without a working device, on the fixture's clock; MixerTest looks at
 * SDL_mixer's own channels; the last tests need no device. Expected times come from mp3Duration,
 * which MixerTest in turn compares with what SDL_mixer decodes.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "common/resources.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/mp3.hpp"
#include "platform/audio/stream.hpp"
#include "platform/disk.hpp"
#include "platform/fixture.hpp"

namespace platform {
namespace {

constexpr const char* kSound = "sonidos/22/madera.mp3";
constexpr const char* kTune = "sonidos/22/barbaro.mp3";

std::string pathOf(const char* file) {
    return (common::resourceDir() / file).string();
}

Millis durationOf(const char* file) {
    return detail::mp3Duration(readFile(pathOf(file)).value()).value();
}

void useSoundDriver(const char* name) {
    // The override priority makes this win over a driver named in the environment. SDL reads the
    // hint when it starts its audio, so it has to be set before anything is opened.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

// With no device asked for, with one, and with one that cannot be opened.
class AudioTest : public PlatformTest, public testing::WithParamInterface<std::string> {
protected:
    std::unique_ptr<Audio> open() {
        useSoundDriver(GetParam().c_str());
        return makeAudio(GetParam() != "silent", platform.files, platform.plain, platform.console);
    }

    // Runs after the base class is built, as open() needs its platform.
    std::unique_ptr<Audio> audio = open();
};

INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Values("silent", "dummy", "absent"),
                         [](const auto& test) { return test.param; });

TEST_P(AudioTest, CompletesAfterItsLoopsOrAtItsLimit) {
    audio->preload(kSound);
    // Loops are repeats after the first playing, so 2 means three times through. Hence the sound
    // still plays 1 ms before three durations have passed and has ended right after.
    audio->play({.file = kSound, .channel = 1, .loops = 2, .onComplete = note("loops")});
    // A loop count of -1 has no end, so only the limit can complete this one. The sound on channel
    // 3 has neither and must still be playing at the end.
    audio->play({.file = kSound, .channel = 2, .loops = -1, .limit = 15s, .onComplete = note("limit")});
    audio->play({.file = kSound, .channel = 3, .loops = -1, .onComplete = note("endless")});

    run(3 * durationOf(kSound) - 1ms);
    EXPECT_TRUE(audio->playing(1));
    run(1ms);
    EXPECT_FALSE(audio->playing(1));
    run(20s);
    EXPECT_THAT(notes, ElementsAre("loops", "limit"));
    EXPECT_TRUE(audio->playing(3));
}

TEST_P(AudioTest, WhatIsReplacedFadedOrMissingNeverCompletes) {
    audio->play({.file = kSound, .channel = 1, .onComplete = note("replaced")});
    // Starts an endless sound on its own channel from inside its completion. That channel must
    // then be playing at the end, so ending the old sound may not stop the new one.
    audio->play({.file = kSound, .channel = 1, .onComplete = [&] {
                     audio->play({.file = kSound, .channel = 1, .loops = -1});
                 }});
    audio->play({.file = kSound, .channel = 2, .onComplete = note("faded")});
    // The channel counts as not playing at once, although the fade lasts ten seconds.
    audio->fadeOut(2, 10s);
    audio->play({.file = "absent.mp3", .channel = 3, .onComplete = note("missing")});
    // The same missing file again, which must not add a second line to the log.
    audio->play({.file = "absent.mp3", .channel = 3});
    // One past the highest channel: it is ignored, with no completion and nothing logged.
    audio->play({.file = kSound, .channel = Audio::kChannels + 1, .onComplete = note("no channel")});

    EXPECT_FALSE(audio->playing(2));
    run(20s);
    EXPECT_TRUE(audio->playing(1));
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(log, ElementsAre("Missing asset: absent.mp3"));
}

class MixerTest : public testing::Test {
protected:
    // Each test opens the mixer as its fixture is built, so the driver has to be chosen before
    // that. It also replaces whatever driver AudioTest chose last.
    static void SetUpTestSuite() { useSoundDriver("dummy"); }

    const std::unique_ptr<detail::Mixer> mixer = detail::openMixer();
};

TEST_F(MixerTest, TheHeadersTellAsLongATimeAsTheDecoder) {
    int hertz = 0;
    int channels = 0;
    ASSERT_TRUE(Mix_QuerySpec(&hertz, nullptr, &channels));
    for (const char* file : {kSound, kTune}) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(pathOf(file).c_str()),
                                                                         Mix_FreeChunk);
        ASSERT_TRUE(chunk) << file;
        // Bytes divided by the bytes in a second, in milliseconds. At 44,100 Hz in stereo, 176,400
        // bytes make 1000 ms.
        EXPECT_NEAR(durationOf(file).count(), 1000.0 * chunk->alen / (sizeof(Sint16) * channels * hertz), 80)
            << file;
    }
}

TEST_F(MixerTest, AVolumeSetDuringAFadeHoldsForTheNextSound) {
    mixer->play({.path = pathOf(kSound), .channel = 5, .loops = -1});
    mixer->fadeOut(5, 10s);
    // SDL_mixer puts back the volume from before a fade when the fade is cut short, so the next
    // play() has to apply the newer one. A quarter of 128 is 32.
    mixer->setVolume(5, 0.25);
    mixer->play({.path = pathOf(kSound), .channel = 5, .loops = -1});

    EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(MixerTest, ALongTunePlaysStreamedForItsLoopsAndThenStops) {
    mixer->play({.path = pathOf(kTune), .channel = 6, .loops = 1});
    EXPECT_TRUE(Mix_Playing(6));
    Mix_Chunk* playing = Mix_GetChunk(6);
    ASSERT_TRUE(playing);
    // The length is in bytes; 100,000 is little more than half a second at 44,100 Hz in 16-bit
    // stereo.
    EXPECT_LT(playing->alen, 100'000U) << "the whole tune was decoded";
}

TEST(Stream, GivesTheTuneOnceForEachLoopAndThenSilence) {
    const detail::DeviceFormat format{.hertz = 44100, .channels = 2};
    // The last argument asks for one repeat, so the length is that of two playings.
    const auto stream = detail::Stream::open(pathOf(kTune), format, 1);
    ASSERT_TRUE(stream);
    const Millis once = durationOf(kTune);
    EXPECT_NEAR(stream->length()->count(), 2.0 * once.count(), 100);

    // Counts the samples of all channels together: one second is 44,100 * 2 = 88,200. Multiplying
    // before dividing by 1000 keeps short times from being rounded away.
    const auto samplesIn = [&](Millis time) {
        return static_cast<std::size_t>(time.count()) * format.hertz / 1000 * format.channels;
    };
    // Filled with ones, so the zeros looked for at the end can only have been written by fill().
    // The extra second runs past the tune, and checking only its last 900 ms leaves room for the
    // 100 ms allowed above.
    std::vector<std::int16_t> samples(samplesIn(*stream->length() + 1s), 1);
    stream->fill(samples);
    const auto loud = [](std::int16_t sample) { return std::abs(sample) > 64; };
    EXPECT_TRUE(std::any_of(samples.begin() + samplesIn(once), samples.begin() + samplesIn(once + 2s), loud))
        << "the second loop is missing";
    EXPECT_TRUE(std::all_of(samples.end() - samplesIn(900ms), samples.end(), [](auto s) { return s == 0; }));

    for (const std::string& other :
         {pathOf(kSound) + ".absent", (common::resourceDir() / "icono.png").string()}) {
        EXPECT_FALSE(detail::Stream::open(other, format, 0)) << other;
    }
}

TEST(Mp3, AnyOtherBytesHaveNoDuration) {
    // Some of these are shorter than the four bytes of a frame header, so the length has to be
    // checked before anything is read.
    for (const std::string_view bytes :
         {"", "\xFF", "RIFF....WAVE", "\xFF\xFB\xF0\x01", "ID3\x03\x01\x01\x7F\x7F\x7F\x7F"}) {
        EXPECT_FALSE(detail::mp3Duration(bytes));
    }
}

}  // namespace
}  // namespace platform
