/*
 * Plays a built-in poster as the advert, with a countdown before it can be closed. The game hears
 * of each step through events, which raise sends by way of the plain timeline. A run goes from
 * init to show, then through the countdown and the cross to close.
 */
#include "platform/services/adverts.hpp"

#include "platform/sheet.hpp"
#include "platform/timeline.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Kind = AdvertEvent::Kind;

constexpr int kSecondsToWatch = 3;
constexpr Size kPoster{300, 400};
// Works out to (136, -218): 14 in from the poster's right edge and 18 above its top.
constexpr Vec kCorner{kPoster.w / 2 - 14, -kPoster.h / 2 - 18};

void addPoster(const Group& card) {
    card.image({.file = "anuncio.png", .size = kPoster});
    card.text({.text = "¡La feria te espera! Adivina la palabra y salva la cabeza.",
               .size = 16,
               .at = {0, kPoster.h / 2 - 36},
               .box = {kPoster.w - 50, 46},
               .middle = true});
    card.text({.text = "Anuncio",
               .size = 13,
               .at = {-kPoster.w / 2, kCorner.y},
               .anchor = kLeft,
               .color = grey(0.8)});
}

}  // namespace

void Adverts::init(const std::string& key, std::function<void(const AdvertEvent&)> listener) {
    listener_ = std::move(listener);
    // An empty key leaves the adverts not ready: Init then carries an error, and load and show
    // answer with Failed.
    ready_ = !key.empty();
    raise({.kind = Kind::Init, .error = !ready_});
}

void Adverts::load() {
    raise({.kind = ready_ ? Kind::Loaded : Kind::Failed, .error = !ready_});
}

void Adverts::show() {
    if (!ready_) return raise({.kind = Kind::Failed, .error = true});
    // A second show while the card is up does nothing and raises no event.
    if (card_) return;
    card_ = openSheet(display_, 0.92);
    addPoster(card_);
    countDown();
}

void Adverts::countDown() {
    const Text seconds =
        card_.text({.text = std::to_string(kSecondsToWatch), .size = 20, .at = kCorner, .color = kWhite});
    plain_.repeat(kSecondsToWatch, 1s, card_, [this, seconds](int tick) {
        // The count starts at 3; tick 1 shows 2, tick 2 shows 1, and tick 3 takes the number away
        // and puts the cross in its place.
        if (tick < kSecondsToWatch) return seconds.setText(std::to_string(kSecondsToWatch - tick));
        seconds.remove();
        offerToClose();
    });
}

void Adverts::offerToClose() {
    const Image cross = card_.image({.file = "botones/09.png", .size = {32, 32}, .at = kCorner});
    cross.onPress({.released = [this] { close(); }});
}

// The playback lasts as long as the card, so that what the game gives for it does not happen out of sight.
void Adverts::close() {
    card_.remove();
    raise({.kind = Kind::PlaybackEnded});
    raise({.kind = Kind::Hidden});
}

void Adverts::raise(AdvertEvent event) {
    // The event is copied into the timer, but the listener is looked up when the timer fires, so
    // one set by init in the meantime receives it.
    plain_.after(0ms, [this, event] {
        if (listener_) listener_(event);
    });
}

}  // namespace platform
