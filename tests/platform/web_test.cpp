/*
 * Runs the real web client against a loopback server that answers with scripted replies in order,
 * then checks both what the server received and what the caller was told. A test goes through
 * send(), which starts a request, and finish(), which polls until the client is idle and returns
 * the last event. Both work on the shared events list, which send() empties, so it holds one
 * request's events at a time.
 */
#include "platform/web.hpp"

#include <gmock/gmock.h>

#include "platform/disk.hpp"
#include "server/sandbox/temporary_folder.hpp"
#include "support/loopback.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::Loopback;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

class WebTest : public testing::Test {
protected:
    void send(WebRequest request) {
        events.clear();
        web->send(std::move(request), [this](const WebEvent& event) { events.push_back(event); });
        // Callers rely on events arriving later, from poll(), and not before send() has returned.
        EXPECT_TRUE(events.empty()) << "an event came from inside send";
    }

    WebEvent finish() {
        for (; web->busy(); std::this_thread::sleep_for(200us)) web->poll();
        // A request ends exactly once, whether it succeeds or fails. The at() below throws when no
        // event came, instead of reading past an empty list.
        EXPECT_EQ(std::ranges::count_if(events, &WebEvent::ended), 1);
        return events.at(events.size() - 1);
    }

    WebEvent fetch(WebRequest request) {
        send(std::move(request));
        return finish();
    }

    server::TemporaryFolder folder;
    std::vector<WebEvent> events;
    // Declared last so that it is destroyed first: its callbacks point at this fixture and write
    // into events.
    std::unique_ptr<WebClient> web = makeWebClient();
};

TEST_F(WebTest, SendsThePathAsItIsAndReportsTheReplyButKeepsNoCookie) {
    const Loopback server({Loopback::reply(401, "no", "Set-Cookie:  key=1 \r\n"), Loopback::reply(200, "")});

    // The double slash, the dots and the percent signs must reach the server untouched. A 401 is
    // still a reply, so error stays false. The header's name comes back in lower case and its
    // value without the spaces around it.
    const WebEvent reply = fetch({.method = Method::Post, .url = server.url("/php//a/../b.php?q=%C3%B1+x")});
    fetch({.url = server.url()});

    EXPECT_THAT(server.requests().at(0),
                AllOf(StartsWith("POST /php//a/../b.php?q=%C3%B1+x "), HasSubstr("Content-Length: 0\r\n")));
    EXPECT_FALSE(reply.error);
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(reply.body, "no");
    EXPECT_THAT(reply.headers, Contains(Pair("set-cookie", "key=1")));
    EXPECT_THAT(server.requests().at(1), Not(HasSubstr("Cookie")));
}

TEST_F(WebTest, UploadsAFileAsItWasWhenSentAndReportsThePhases) {
    const Loopback server({Loopback::reply(200, "")});
    replaceFile(folder / "up", "first");

    send({.method = Method::Put,
          .url = server.url(),
          .headers = {{"Content-Type", "text/x"}},
          .uploadPath = folder / "up",
          .progress = true});
    // The file changes after send() but before the first poll, and the server must still receive
    // "first".
    replaceFile(folder / "up", "second");

    EXPECT_TRUE(finish().ok());
    EXPECT_THAT(server.requests().at(0), AllOf(StartsWith("PUT / "), HasSubstr("Content-Type: text/x\r\n"),
                                               EndsWith("\r\n\r\nfirst")));
    // One event for the start, one for the 5 bytes of "first" and one for the end.
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].phase, WebEvent::Phase::Began);
    EXPECT_EQ(events[1].bytesSent, 5U);
}

TEST_F(WebTest, OnlyAWholeSuccessfulReplyReplacesADownload) {
    const std::string whole = Loopback::reply(200, "new photo");
    // The second reply breaks off two bytes before its end. Like the 404 it must leave the old
    // file as it was, so a download may take its final name only once it is complete.
    const Loopback server({Loopback::reply(404, "gone"), whole.substr(0, whole.size() - 2), whole});
    replaceFile(folder / "photo", "old photo");

    for (const char* expected : {"old photo", "old photo", "new photo"}) {
        fetch({.url = server.url(), .downloadPath = folder / "photo"});
        EXPECT_EQ(readFile(folder / "photo"), expected);
    }
}

TEST_F(WebTest, RedirectsOnlyWhatTellsNothingOfThePlayerAndOnlyToTheWeb) {
    const Loopback elsewhere({Loopback::reply(200, "found")});
    const std::string moved = Loopback::reply(307, "", "Location: " + elsewhere.url() + "\r\nX-Old: 1\r\n");
    const Loopback server(
        {moved, moved, moved, Loopback::reply(302, "", "Location: file:///etc/passwd\r\n")});

    // A request with a cookie or a body is not followed, and the caller gets the 307 itself. The
    // plain GET is followed, and its headers are those of the final reply alone.
    EXPECT_EQ(fetch({.url = server.url(), .headers = {{"cookie", "key=1"}}}).status, 307);
    EXPECT_EQ(fetch({.method = Method::Post, .url = server.url(), .body = "password"}).status, 307);
    const WebEvent followed = fetch({.url = server.url()});
    EXPECT_EQ(followed.body, "found");
    EXPECT_THAT(followed.headers, Not(Contains(Pair("x-old", "1"))));
    EXPECT_TRUE(fetch({.url = server.url()}).error);
}

TEST_F(WebTest, WhatCannotBeFetchedEndsInOneError) {
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string closed = Loopback({}).url();
    const Loopback silent({});
    // The body is 9 << 20 = 9,437,184 bytes, more than the client accepts for a reply held in
    // memory.
    const Loopback endless({Loopback::reply(200, std::string(9 << 20, 'x'))});
    const Loopback willing({Loopback::reply(200, "")});

    for (const WebRequest& request : std::vector<WebRequest>{
             {.url = closed, .timeout = 2s},
             {.url = silent.url(), .timeout = 50ms},
             {.url = endless.url()},
             {.url = "file:///etc/passwd"},
             {.url = willing.url(), .headers = {{"A", "b\r\nC: d"}}},
             {.method = Method::Put, .url = willing.url(), .uploadPath = folder / "absent"},
         }) {
        EXPECT_TRUE(fetch(request).error) << request.url;
    }
    // The header with a line break and the missing upload file must be refused before anything
    // goes out.
    EXPECT_TRUE(willing.requests().empty());
}

// The server may have acted on a request whose connection died before the reply, such as a report or a friend
// request, so it is not sent again on another connection.
TEST_F(WebTest, ARequestWhoseConnectionDiesUnansweredGoesOutOnce) {
    const std::string keptAlive = "HTTP/1.1 200 X\r\nContent-Length: 2\r\n\r\nok";
    // The first reply states its length and does not ask to close, so the connection can be reused
    // for the report. The spare empty replies are there for a repeated request to land on, where
    // it would be counted as a third.
    const Loopback server({keptAlive, "", "", "", "", "", ""});
    ASSERT_TRUE(fetch({.url = server.url("/warm")}).ok());

    const WebEvent report = fetch({.method = Method::Post, .url = server.url("/report"), .body = "who=7"});

    EXPECT_TRUE(report.error);
    ASSERT_EQ(server.requests().size(), 2U);
    EXPECT_THAT(server.requests().at(1), AllOf(StartsWith("POST /report "), EndsWith("who=7")));
}

TEST_F(WebTest, AListenerMaySendTheNextRequest) {
    const Loopback server({Loopback::reply(200, "one"), Loopback::reply(200, "two")});

    // The inner send() clears events while the first request's event is being delivered, so
    // finish() sees those of the second request alone.
    web->send({.url = server.url()}, [&](const WebEvent&) { send({.url = server.url()}); });

    EXPECT_EQ(finish().body, "two");
}

}  // namespace
}  // namespace platform
