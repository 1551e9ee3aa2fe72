/*
 * Opens an mp3 through mpg123 with the output pinned to the device's format, so that the samples
 * can go out unconverted. open does all the checks and measures the tune; fill then pulls samples
 * on demand and rewinds the decoder for each loop.
 */
#include "platform/audio/stream.hpp"

#include <algorithm>
#include <cstdio>

#include <mpg123.h>

namespace platform::detail {
namespace {

bool startDecoders() {
    // The library is started once, on first use, and a failure is remembered for later calls.
    static const bool started = mpg123_init() == MPG123_OK;
    return started;
}

}  // namespace

std::unique_ptr<Stream> Stream::open(const std::string& path, DeviceFormat format, int loops) {
    if (!startDecoders()) return nullptr;
    mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
    if (!decoder) return nullptr;
    // From here the stream owns the decoder, so each early return below also frees it.
    std::unique_ptr<Stream> stream(new Stream(decoder, format, loops));

    const long layout = format.channels == 1 ? MPG123_FORCE_MONO : MPG123_FORCE_STEREO;
    const int channels = format.channels == 1 ? MPG123_MONO : MPG123_STEREO;
    // mpg123_format_none clears the accepted formats first, which leaves the device's as the one
    // choice.
    if (mpg123_param(decoder, MPG123_FLAGS, layout | MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_format_none(decoder) != MPG123_OK ||
        mpg123_format(decoder, format.hertz, channels, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open(decoder, path.c_str()) != MPG123_OK) {
        return nullptr;
    }
    long hertz = 0;
    int given = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder, &hertz, &given, &encoding) != MPG123_OK || hertz != format.hertz ||
        given != channels || encoding != MPG123_ENC_SIGNED_16 || mpg123_scan(decoder) != MPG123_OK) {
        return nullptr;
    }
    // Counted in samples per channel, and exact because mpg123_scan has just gone through the
    // whole file.
    stream->framesEach_ = mpg123_length(decoder);
    if (stream->framesEach_ <= 0) return nullptr;
    return stream;
}

Stream::Stream(mpg123_handle* decoder, DeviceFormat format, int loops)
    : decoder_(decoder), format_(format), loopsLeft_(loops), loops_(loops) {}

Stream::~Stream() {
    mpg123_close(decoder_);
    mpg123_delete(decoder_);
}

void Stream::fill(std::span<std::int16_t> samples) {
    while (!samples.empty()) {
        std::size_t bytes = 0;
        const int result = mpg123_read(decoder_, samples.data(), samples.size_bytes(), &bytes);
        samples = samples.subspan(std::min(samples.size(), bytes / sizeof(std::int16_t)));
        // A new format can be reported without any bytes; that is no end, so the read is repeated.
        if (bytes > 0 || result == MPG123_NEW_FORMAT) continue;
        if (result != MPG123_DONE || loopsLeft_ == 0 || mpg123_seek(decoder_, 0, SEEK_SET) < 0) break;
        // With 2 loops the tune rewinds twice and is heard three times. A negative count is left
        // as it is and so does not run out.
        if (loopsLeft_ > 0) --loopsLeft_;
    }
    std::ranges::fill(samples, std::int16_t{0});
}

std::optional<Millis> Stream::length() const {
    if (loops_ < 0) return std::nullopt;
    // 441000 frames at 44100 Hz with one loop make 882000 frames, or 20000 ms.
    const std::int64_t frames = framesEach_ * (loops_ + 1);
    return Millis{frames * 1000 / format_.hertz};
}

}  // namespace platform::detail
