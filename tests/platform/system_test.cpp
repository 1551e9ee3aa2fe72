/*
 * Checks the services around a game: the device's identity, opening web addresses, alerts and
 * adverts. Alerts and adverts are drawn on the platform's display, so the tests find their parts
 * with placeOf and press them with tap. Advert events are collected in the order they arrive.
 */
#include "platform/fixture.hpp"

namespace platform {
namespace {

using SystemTest = PlatformTest;

TEST_F(SystemTest, TheDeviceIdLastsAndIsItsOwn) {
    const server::TemporaryFolder elsewhere;
    // A second Platform on the same data folder stands for a later start, which must find the same
    // identity; a different folder gives a different one.
    EXPECT_EQ(Platform({.dataDir = data.path()}).system.deviceId(), platform.system.deviceId());
    EXPECT_NE(Platform({.dataDir = elsewhere.path()}).system.deviceId(), platform.system.deviceId());
}

TEST_F(SystemTest, OpensOnlyWebAddresses) {
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:1", "http://", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(platform.system.openUrl(url)) << url;
    }
    // No refused address may be remembered as opened.
    EXPECT_EQ(platform.system.lastOpenedUrl(), "");
    EXPECT_TRUE(platform.system.openUrl("https://a.example/b?c=d"));
}

TEST_F(SystemTest, AnAlertHoldsTheGameUntilItIsClosed) {
    platform.system.alert("Aviso", "Un texto bastante largo como para ocupar más de una línea", "Vale");
    // Covers the whole screen and is added after the alert, yet the alert must stay above it and
    // take the touches.
    stage.rect({.size = kPixels, .anchor = kTopLeft}).onPress({.released = note("game")});

    tap({5, 5});
    tap(placeOf("Vale").value());
    // The tap on the button closes the alert and must not fall through to the rectangle beneath
    // it.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(placeOf("Aviso"));

    tap({5, 5});
    EXPECT_THAT(notes, ElementsAre("game"));
}

class AdvertsTest : public PlatformTest {
protected:
    using Kind = AdvertEvent::Kind;

    void loadWithKey(const std::string& key) {
        platform.adverts.init(key, [this](const AdvertEvent& event) {
            heard.push_back(event.kind);
            // Shows the advert from inside its own event, so show has to work while the callback
            // is still running.
            if (event.kind == Kind::Loaded) platform.adverts.show();
        });
        platform.adverts.load();
    }

    std::vector<Kind> heard;
};

TEST_F(AdvertsTest, CanBeClosedOnlyAfterThreeSeconds) {
    loadWithKey("key");
    run(2999ms);
    EXPECT_TRUE(placeOf("anuncio.png"));
    // The closing button is missing at 2999 ms and there at 3000 ms, one millisecond later.
    EXPECT_FALSE(placeOf("botones/09.png"));

    run(1ms);
    EXPECT_THAT(heard, ElementsAre(Kind::Init, Kind::Loaded));
    tap(placeOf("botones/09.png").value());
    run(1ms);
    EXPECT_THAT(heard, ElementsAre(Kind::Init, Kind::Loaded, Kind::PlaybackEnded, Kind::Hidden));
    EXPECT_THAT(platform.display.visibleNodes(), IsEmpty());
    EXPECT_THAT(platform.console.missing(), IsEmpty());
}

TEST_F(AdvertsTest, FailWithoutAKey) {
    loadWithKey("");
    run(1ms);
    // Init is reported even with an empty key. Failed then takes the place of Loaded, so the
    // callback never calls show.
    EXPECT_THAT(heard, ElementsAre(Kind::Init, Kind::Failed));
}

}  // namespace
}  // namespace platform
