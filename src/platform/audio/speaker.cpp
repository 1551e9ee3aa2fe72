#include "platform/audio/speaker.hpp"

#include <SDL_thread.h>

#include "platform/audio/mixer.hpp"

namespace platform::detail {

void Speaker::push(std::deque<Job>& queue, Job job) {
    const std::scoped_lock lock(mutex_);
    queue.push_back(std::move(job));
    arrived_.notify_one();
}

Speaker::Job Speaker::next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, stop, [this] { return !urgent_.empty() || !idle_.empty(); });
    if (stop.stop_requested()) return {};

    std::deque<Job>& queue = urgent_.empty() ? idle_ : urgent_;
    Job job = std::move(queue.front());
    queue.pop_front();
    return job;
}

void Speaker::run(const std::stop_token& stop) {
    // Opened for the first job, which comes once the window is up and the game is being built (see
    // modules.hpp).
    std::unique_ptr<Mixer> mixer;
    while (const Job job = next(stop)) {
        if (!mixer) mixer = openMixer();
        job(*mixer);
    }
    mixer.reset();
    SDL_TLSCleanup();  // SDL does this only for the threads that it has started itself
}

}  // namespace platform::detail
