// A thread of its own for the mixer, so that no frame waits for the device or for a decoder.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::detail {

class Mixer;

class Speaker {
public:
    using Job = std::function<void(Mixer&)>;

    // Jobs run in their order of arrival.
    void post(Job job) { push(urgent_, std::move(job)); }
    void postWhenIdle(Job job) { push(idle_, std::move(job)); }

private:
    void push(std::deque<Job>& queue, Job job);
    // Waits for the next job; an empty one means that the speaker is going away.
    Job next(const std::stop_token& stop);
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Job> urgent_;
    std::deque<Job> idle_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace platform::detail
