#include "platform/display/decoder.hpp"

#include <atomic>
#include <latch>

#include <gtest/gtest.h>

namespace platform::detail {
namespace {

Bitmap bitmapOf(int width) {
    return {.width = width, .height = 1, .pixels = std::vector<std::uint8_t>(4 * width)};
}

// Takes a piece of work once it is done, whatever else is being read meanwhile.
std::optional<Bitmap> awaitTaking(Decoder& decoder, const std::string& key) {
    for (;;) {
        if (Decoder::Result result = decoder.take(key)) return std::move(*result);
        decoder.awaitProgress();
    }
}

TEST(Decoder, GivesWhatItMadeOnceAndNothingBeforeItIsDone) {
    Decoder decoder;
    std::latch release(1);
    decoder.start("slow", 1, [&] {
        release.wait();
        return std::optional(bitmapOf(3));
    });
    EXPECT_FALSE(decoder.take("slow"));
    decoder.start("slow", 1, [] { return std::optional(bitmapOf(99)); });  // already under way

    release.count_down();
    const std::optional<Bitmap> bitmap = awaitTaking(decoder, "slow");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 3);
    EXPECT_FALSE(decoder.take("slow")) << "taken twice";

    decoder.start("unreadable", 1, [] { return std::optional<Bitmap>(); });
    EXPECT_FALSE(awaitTaking(decoder, "unreadable")) << "a file that cannot be read gives nothing";
}

TEST(Decoder, AGuessCanBeForgottenButWhatIsWantedCannot) {
    Decoder decoder;
    std::atomic<int> made = 0;
    const auto work = [&made] {
        ++made;
        return std::optional(bitmapOf(1));
    };

    decoder.start("guess", 1, work, true);
    decoder.forgetGuess("guess");
    decoder.start("wanted", 1, work);
    decoder.forgetGuess("wanted");
    EXPECT_TRUE(awaitTaking(decoder, "wanted"));

    // A guess that turns out to be wanted stays.
    decoder.start("both", 1, work, true);
    decoder.start("both", 1, work);
    decoder.forgetGuess("both");
    EXPECT_TRUE(awaitTaking(decoder, "both"));

    // Too much read ahead at once waits for a real need.
    decoder.start("huge", 2e6, work, true);
    decoder.awaitProgress();
    EXPECT_FALSE(decoder.take("huge"));
    EXPECT_LE(made, 3);
}

// A frame that can wait no longer waits for all that it asked for at once, and for no guess.
TEST(Decoder, AwaitsEverythingWantedButNoGuess) {
    Decoder decoder;
    std::latch release(1);
    for (const std::string key : {"first", "second", "third", "fourth", "fifth"})
        decoder.start(key, 1, [] { return std::optional(bitmapOf(2)); });
    // Last, so that even a single reader is free for what is wanted.
    decoder.start(
        "guess", 1,
        [&] {
            release.wait();
            return std::optional(bitmapOf(1));
        },
        true);

    decoder.awaitWanted();
    for (const std::string key : {"first", "second", "third", "fourth", "fifth"})
        EXPECT_TRUE(decoder.take(key)) << key;
    EXPECT_FALSE(decoder.take("guess"));
    release.count_down();
}

}  // namespace
}  // namespace platform::detail
