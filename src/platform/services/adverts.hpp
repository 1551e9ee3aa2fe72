// The advert service: a full-screen card of the game's own art, which can be closed after three seconds.
#pragma once

#include <functional>
#include <string>

#include "platform/node.hpp"

namespace platform {

class Display;
class Timeline;

struct AdvertEvent {
    enum class Kind { Init, Loaded, Hidden, PlaybackEnded, Failed };

    Kind kind = Kind::Init;
    bool error = false;
};

class Adverts {
public:
    Adverts(Display& display, Timeline& plain) : display_(display), plain_(plain) {}

    // Without a key the service starts with an error, and every load fails.
    void init(const std::string& key, std::function<void(const AdvertEvent&)> listener);
    void load();
    void show();

private:
    void countDown();
    void offerToClose();
    void close();
    // The listener hears it in the next frame, never from inside the call that caused it.
    void raise(AdvertEvent event);

    Display& display_;
    Timeline& plain_;
    std::function<void(const AdvertEvent&)> listener_;
    bool ready_ = false;
    Group card_;
};

}  // namespace platform
