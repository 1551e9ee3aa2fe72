#include "platform/display/decoder.hpp"

#include "platform/display/bitmap.hpp"
#include "platform/time.hpp"

namespace platform::detail {
namespace {

constexpr int kFramesKept = 4 * kFramesPerSecond;
constexpr double kMostPixelsWaiting = 1e6;

}  // namespace

void Decoder::start(const std::string& path, Size pixels) {
    double waiting = pixels.w * pixels.h;
    for (const auto& entry : jobs_) waiting += entry.second.pixels;
    if ((waiting > kMostPixelsWaiting && !firstFrame_) || jobs_.contains(path)) return;
    jobs_[path] = {std::async(std::launch::async, loadBitmap, path), pixels.w * pixels.h};
}

std::optional<Bitmap> Decoder::take(const std::string& path) {
    auto job = jobs_.extract(path);
    return job ? job.mapped().bitmap.get() : loadBitmap(path);
}

void Decoder::forgetUnclaimed() {
    firstFrame_ = false;
    for (auto& [path, job] : jobs_) ++job.frames;
    std::erase_if(jobs_, [](const auto& entry) { return entry.second.frames > kFramesKept; });
}

}  // namespace platform::detail
