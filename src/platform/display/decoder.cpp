/*
 * Runs decoding work on a few threads and keeps each result under its key until it is taken. A job
 * goes from `start` through the queue to a worker in `run`, and leaves by `take` or by being
 * forgotten. One mutex guards the jobs, the queue and the counters, and is released only while the
 * work itself runs. Every key in the queue must also have a job.
 */
#include "platform/display/decoder.hpp"

#include <algorithm>

#include "platform/time.hpp"

namespace platform::detail {
namespace {

constexpr int kFramesKept = 4 * kFramesPerSecond;
// Bounds the guesses only; work that is wanted now is always accepted.
constexpr double kMostPixelsAhead = 1e6;
constexpr unsigned kMostWorkers = 4;

}  // namespace

Decoder::Decoder() {
    // The count of processors may be reported as 0 when it is unknown.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
    for (unsigned i = 0; i < count; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { run(stop); });
    }
}

Decoder::~Decoder() {
    for (std::jthread& worker : workers_) worker.request_stop();
    queued_.notify_all();
    // Joins the threads here, while the mutex and the jobs that they use still exist.
    workers_.clear();
}

void Decoder::start(const std::string& key, double pixels, Work work, bool ahead) {
    const std::scoped_lock lock(mutex_);
    if (const auto job = jobs_.find(key); job != jobs_.end()) {
        // A guess can become wanted, but a wanted job never turns back into a guess. The work
        // passed in is dropped, as the key already has some.
        job->second.ahead = job->second.ahead && ahead;
        return;
    }
    if (ahead) {
        double waiting = pixels;
        // Finished jobs that nobody has taken count too. With 600,000 pixels held, a guess of
        // 500,000 is refused.
        for (const auto& entry : jobs_) waiting += entry.second.pixels;
        if (waiting > kMostPixelsAhead) return;
    }
    jobs_.emplace(key, Job{.work = std::move(work), .pixels = pixels, .ahead = ahead});
    waiting_.push_back(key);
    queued_.notify_one();
}

Decoder::Result Decoder::take(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    const auto job = jobs_.find(key);
    if (job == jobs_.end() || !job->second.done) return std::nullopt;
    Result result(std::move(job->second.bitmap));
    // Taking removes the job, so the same key can be started again.
    jobs_.erase(job);
    return result;
}

bool Decoder::has(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    return jobs_.contains(key);
}

void Decoder::forgetGuess(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    const auto job = jobs_.find(key);
    if (job == jobs_.end() || !job->second.ahead) return;
    if (job->second.started && !job->second.done) {
        // The worker still refers to this job, so it only gets a mark here and is erased by `run`.
        job->second.unwanted = true;
        return;
    }
    // The key must leave the queue as well, or a worker would look up a job that is gone.
    std::erase(waiting_, key);
    jobs_.erase(job);
}

void Decoder::awaitProgress() {
    std::unique_lock lock(mutex_);
    const int finished = finished_;
    // The second condition keeps the caller from waiting forever when no work is left.
    done_.wait(lock, [&] { return finished_ != finished || (waiting_.empty() && working_ == 0); });
}

void Decoder::awaitWanted() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] {
        return std::ranges::none_of(
            jobs_, [](const auto& entry) { return !entry.second.ahead && !entry.second.done; });
    });
}

void Decoder::forgetUnclaimed() {
    const std::scoped_lock lock(mutex_);
    // Counts calls since the job was done, so this belongs once in each frame. Jobs still queued
    // or in work stay at 0 and are never erased here.
    for (auto& [key, job] : jobs_) job.frames += job.done ? 1 : 0;
    std::erase_if(jobs_, [](const auto& entry) { return entry.second.frames > kFramesKept; });
}

void Decoder::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while jobs are queued, so the workers empty
    // the queue before they leave.
    while (queued_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const auto job = jobs_.find(waiting_.front());
        waiting_.pop_front();
        job->second.started = true;
        ++working_;
        lock.unlock();
        std::optional<Bitmap> bitmap = job->second.work();
        lock.lock();
        --working_;
        ++finished_;
        // Nothing else takes a job away while it is being done.
        if (job->second.unwanted) {
            jobs_.erase(job);
        } else {
            job->second.bitmap = std::move(bitmap);
            job->second.done = true;
        }
        // Wakes everyone, since the waiting callers may be waiting for different conditions.
        done_.notify_all();
    }
}

}  // namespace platform::detail
