/*
 * Runs queued tasks one after another on a thread of its own, which start() launches and stop()
 * ends and joins.
 */
#include "server/net/event_loop.hpp"

#include <memory>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

namespace server {

namespace asio = boost::asio;

EventLoop::EventLoop() : context_(std::make_unique<asio::io_context>(1)) {}

EventLoop::~EventLoop() {
    stop();
}

void EventLoop::start() {
    thread_ = std::thread([this] { run(); });
}

void EventLoop::stop() {
    context_->stop();
    if (thread_.joinable()) thread_.join();
}

void EventLoop::post(std::function<void()> work) {
    asio::post(*context_, std::move(work));
}

void EventLoop::postAfter(std::chrono::steady_clock::duration delay, std::function<void()> work) {
    auto timer = std::make_shared<asio::steady_timer>(*context_, delay);
    // The handler owns the timer, since destroying a timer cancels its wait.
    timer->async_wait([timer, work = std::move(work)](boost::system::error_code error) {
        if (!error) work();
    });
}

void EventLoop::run() {
    // Without the guard, run() would return and stop the context as soon as nothing was pending.
    const auto keepRunning = asio::make_work_guard(*context_);
    while (!context_->stopped()) {
        try {
            // An exception leaves run() without stopping the context, so the loop enters it again
            // and goes on with the next task.
            context_->run();
        } catch (const std::exception& error) {
            fmt::print(stderr, "A task failed: {}\n", error.what());
        }
    }
}

}  // namespace server
