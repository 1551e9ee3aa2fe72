// The queue of the loop that hashes passwords. Sign-ins go before new accounts, whatever came first, so that
// a flood of new accounts holds an owner up by one hash at most; and new accounts may fill only part of it.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "server/net/event_loop.hpp"

namespace server {

class HashQueue {
public:
    enum class Kind { SignIn, NewAccount };

    static constexpr int kMostWaiting = 128;
    static constexpr int kMostNewAccountsWaiting = kMostWaiting / 2;

    explicit HashQueue(EventLoop& loop) : loop_(loop) {}

    // A place in the queue, or a refusal with 503. From any thread, as are the others.
    void reserve(Kind kind);
    // Gives back a place that will not be used.
    void release(Kind kind);
    // Runs the work on the hashing loop in the place reserved for it, which is free once the work begins.
    void run(Kind kind, std::function<void()> work);

private:
    void runNext();

    EventLoop& loop_;
    std::mutex mutex_;
    std::deque<std::function<void()>> signIns_;
    std::deque<std::function<void()>> newAccounts_;
    int waiting_ = 0;
    int newAccountsWaiting_ = 0;
};

}  // namespace server
