// A long tune, decoded bit by bit while it plays instead of being held whole in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/time.hpp"

struct mpg123_handle_struct;

namespace platform::detail {

struct DeviceFormat {
    int hertz = 44100;
    int channels = 2;  // signed 16-bit samples, interleaved
};

class Stream {
public:
    // Nothing when the file cannot be decoded to the device's format as it stands.
    static std::unique_ptr<Stream> open(const std::string& path, DeviceFormat format, int loops);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Overwrites `samples` with what comes next: the tune, again for each loop, then silence.
    void fill(std::span<std::int16_t> samples);
    // How long it plays with its loops; nothing when it loops for ever.
    std::optional<Millis> length() const;

private:
    Stream(mpg123_handle_struct* decoder, DeviceFormat format, int loops);

    mpg123_handle_struct* decoder_;
    DeviceFormat format_;
    int loopsLeft_;  // negative for ever
    std::int64_t framesEach_ = 0;
    int loops_;
};

}  // namespace platform::detail
