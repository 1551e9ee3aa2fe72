// Reads and prepares picture files on worker threads, so that no frame waits for a file.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/window.hpp"

namespace platform::detail {

// A screen's pictures are asked for together, and many of them stay hidden for their first few frames.
class Decoder {
public:
    // Makes the pixels of one picture, and may take a while. Nothing when the file cannot be read.
    using Work = std::function<std::optional<Bitmap>()>;
    // Nothing while the work is still being done; then what it made, once.
    using Result = std::optional<std::optional<Bitmap>>;

    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Sets the work going unless it already is, or has been done and not yet taken.
    // `ahead` work is a guess, done only while few pixels are waiting to be taken.
    void start(const std::string& key, double pixels, Work work, bool ahead = false);
    Result take(const std::string& key);
    // Whether the work was set going and not yet taken or let go of.
    bool has(const std::string& key) const;
    // Lets go of work that was only a guess, now or as soon as it is done.
    void forgetGuess(const std::string& key);
    // Waits until one more piece of work is done, or there is none left to do.
    void awaitProgress();
    // Waits until every piece of work that was not only a guess is done.
    void awaitWanted();
    // Once a frame: lets go of what has waited for some seconds without being taken.
    void forgetUnclaimed();

private:
    struct Job {
        Work work;
        std::optional<Bitmap> bitmap;
        double pixels = 0;
        int frames = 0;
        bool started = false;  // a worker has it; it stays until done
        bool done = false;
        bool ahead = false;
        bool unwanted = false;
    };

    void run(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable done_;
    std::map<std::string, Job> jobs_;
    std::deque<std::string> waiting_;
    int working_ = 0;
    int finished_ = 0;
    std::vector<std::jthread> workers_;
};

}  // namespace platform::detail
