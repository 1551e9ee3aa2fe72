#include "server/web/hash_queue.hpp"

#include <future>

#include <gmock/gmock.h>

#include "server/net/http.hpp"

namespace server::test {
namespace {

using Kind = HashQueue::Kind;

// The loop starts only once everything waits, as it would behind a long hash.
TEST(HashQueue, SignInsGoBeforeTheNewAccountsThatCameFirst) {
    EventLoop loop;
    HashQueue queue(loop);
    std::vector<std::string> order;
    std::promise<void> done;
    const auto wait = [&](Kind kind, std::string name) {
        queue.reserve(kind);
        queue.run(kind, [&, name = std::move(name)] {
            order.push_back(name);
            if (order.size() == 5) done.set_value();
        });
    };
    wait(Kind::NewAccount, "new 1");
    wait(Kind::NewAccount, "new 2");
    wait(Kind::SignIn, "sign-in 1");
    wait(Kind::NewAccount, "new 3");
    wait(Kind::SignIn, "sign-in 2");
    loop.start();
    done.get_future().wait();
    loop.stop();
    EXPECT_THAT(order, testing::ElementsAre("sign-in 1", "sign-in 2", "new 1", "new 2", "new 3"));
}

// Places are given back as their work begins: a full share of new accounts takes more once one has run.
TEST(HashQueue, NewAccountsFillOnlyTheirShare) {
    EventLoop loop;
    HashQueue queue(loop);
    for (int place = 0; place < HashQueue::kMostNewAccountsWaiting; ++place) queue.reserve(Kind::NewAccount);
    EXPECT_THROW(queue.reserve(Kind::NewAccount), Refusal);
    for (int place = HashQueue::kMostNewAccountsWaiting; place < HashQueue::kMostWaiting; ++place) {
        queue.reserve(Kind::SignIn);
    }
    EXPECT_THROW(queue.reserve(Kind::SignIn), Refusal);

    std::promise<void> ran;
    queue.run(Kind::NewAccount, [&] { ran.set_value(); });
    loop.start();
    ran.get_future().wait();
    EXPECT_NO_THROW(queue.reserve(Kind::NewAccount));
    EXPECT_THROW(queue.reserve(Kind::NewAccount), Refusal);
}

}  // namespace
}  // namespace server::test
