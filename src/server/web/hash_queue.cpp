/*
 * Password hashing work waits here in two lines, one for each kind, under a single lock. A caller
 * first takes a place with reserve, then either gives it back with release or hands in its work
 * with run, so being turned away costs no hash. The counters cover reserved places as well as
 * queued work.
 */
#include "server/web/hash_queue.hpp"

#include <utility>

#include "server/net/http.hpp"

namespace server {

void HashQueue::reserve(Kind kind) {
    const std::lock_guard lock(mutex_);
    const bool newAccount = kind == Kind::NewAccount;
    // With 64 new accounts waiting the next one is refused, while sign-ins still get in until the
    // total is 128.
    if (waiting_ >= kMostWaiting || (newAccount && newAccountsWaiting_ >= kMostNewAccountsWaiting)) {
        throw Refusal(Status::Unavailable, "too many sign-ins at once");
    }
    ++waiting_;
    if (newAccount) ++newAccountsWaiting_;
}

void HashQueue::release(Kind kind) {
    const std::lock_guard lock(mutex_);
    --waiting_;
    if (kind == Kind::NewAccount) --newAccountsWaiting_;
}

// Each piece of work posts one turn on the loop, and each turn takes the first that waits.
void HashQueue::run(Kind kind, std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        (kind == Kind::SignIn ? signIns_ : newAccounts_).push_back(std::move(work));
    }
    // Posted after the push, so that no turn finds both lines empty.
    loop_.post([this] { runNext(); });
}

void HashQueue::runNext() {
    std::function<void()> work;
    {
        const std::lock_guard lock(mutex_);
        const bool signIn = !signIns_.empty();
        std::deque<std::function<void()>>& queue = signIn ? signIns_ : newAccounts_;
        work = std::move(queue.front());
        queue.pop_front();
        --waiting_;
        if (!signIn) --newAccountsWaiting_;
    }
    // Runs outside the lock, or one slow hash would block each thread that calls reserve.
    work();
}

}  // namespace server
