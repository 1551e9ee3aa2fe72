/*
 * Skips a leading ID3 tag, then hops from one frame header to the next, adding up the time that
 * each frame stands for. The walk ends at the first bytes that are no valid header, such as a
 * trailing tag, and no audio is decoded.
 */
#include "platform/audio/mp3.hpp"

#include <algorithm>
#include <array>

namespace platform::detail {
namespace {

struct Frame {
    std::size_t bytes = 0;
    std::chrono::duration<double> time{};
};

// The bytes as one number, the highest first, with `bits` of each counting.
unsigned bigEndian(std::string_view bytes, int bits) {
    unsigned number = 0;
    for (const unsigned char byte : bytes) number = number << bits | (byte & ((1U << bits) - 1));
    return number;
}

std::string_view withoutTag(std::string_view bytes) {
    constexpr std::size_t kTagHeader = 10;
    if (bytes.size() < kTagHeader || !bytes.starts_with("ID3")) return bytes;
    // The tag's size has 7 bits to a byte: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so 267 bytes go
    // with the header. The cap matters because substr throws beyond the end.
    return bytes.substr(std::min(bytes.size(), kTagHeader + bigEndian(bytes.substr(6, 4), 7)));
}

std::optional<Frame> firstFrame(std::string_view bytes) {
    constexpr std::array kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array kMpeg1Hertz{44100, 48000, 32000, 0};
    constexpr std::array kHertzDivisor{4, 0, 2, 1};  // MPEG 2.5, reserved, MPEG 2, MPEG 1
    constexpr unsigned kSync = 0x7FF, kMpeg1 = 3, kLayer3 = 1;

    if (bytes.size() < 4) return std::nullopt;
    const unsigned header = bigEndian(bytes.substr(0, 4), 8);
    const auto field = [header](int shift, int bits) { return header >> shift & ((1U << bits) - 1); };
    const unsigned version = field(19, 2);
    if (field(21, 11) != kSync || field(17, 2) != kLayer3 || kHertzDivisor[version] == 0) return std::nullopt;

    const int kbps = (version == kMpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[field(12, 4)];
    const int hertz = kMpeg1Hertz[field(10, 2)] / kHertzDivisor[version];
    // A zero rate would divide by zero below, and a zero bit rate could give a frame of no bytes,
    // on which mp3Duration would loop for ever.
    if (kbps == 0 || hertz == 0) return std::nullopt;

    const int samples = version == kMpeg1 ? 1152 : 576;
    const unsigned padding = field(9, 1);
    // MPEG 1 at 128 kbps and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, 418 with padding,
    // lasting about 26.12 ms.
    return Frame{.bytes = static_cast<std::size_t>(samples / 8 * kbps * 1000 / hertz) + padding,
                 .time = std::chrono::duration<double>(static_cast<double>(samples) / hertz)};
}

}  // namespace

std::optional<Millis> mp3Duration(std::string_view bytes) {
    bytes = withoutTag(bytes);
    if (!firstFrame(bytes)) return std::nullopt;

    std::chrono::duration<double> total{};
    while (const auto frame = firstFrame(bytes)) {
        total += frame->time;
        // A last frame that is cut short counts with its full time, and the cap then empties the
        // view.
        bytes.remove_prefix(std::min(bytes.size(), frame->bytes));
    }
    return std::chrono::round<Millis>(total);
}

}  // namespace platform::detail
