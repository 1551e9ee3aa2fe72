// Decodes picture files ahead of their first frame, several at once.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "platform/window.hpp"

namespace platform::detail {

// A screen's pictures are asked for together, and many of them stay hidden for their first few frames.
class Decoder {
public:
    // Does nothing while too many pixels are already waiting to be taken.
    void start(const std::string& path, Size pixels);
    // Waits for the picture if it has been started, and otherwise decodes it now.
    std::optional<Bitmap> take(const std::string& path);
    // Once a frame: lets go of what has waited for some seconds without being taken.
    void forgetUnclaimed();

private:
    struct Job {
        std::future<std::optional<Bitmap>> bitmap;
        double pixels = 0;
        int frames = 0;
    };

    std::map<std::string, Job> jobs_;
    bool firstFrame_ = true;  // little else is in memory yet, and the player is waiting
};

}  // namespace platform::detail
