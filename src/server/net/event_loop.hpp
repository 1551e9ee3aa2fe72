// A thread that runs posted work and socket events, one at a time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace boost::asio {
class io_context;
}

namespace server {

class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    void start();

    // Waits for the work in hand and leaves the rest undone.
    void stop();

    // From any thread.
    void post(std::function<void()> work);

    // Runs the work once so much time has passed; from the loop's own thread.
    void postAfter(std::chrono::steady_clock::duration delay, std::function<void()> work);

    boost::asio::io_context& context() { return *context_; }

private:
    void run();

    std::unique_ptr<boost::asio::io_context> context_;
    std::thread thread_;
};

}  // namespace server
