// The adverts between rounds and the rewarded videos, which are the same kind of advert.
#pragma once

#include <functional>

namespace platform {
struct AdvertEvent;
}

namespace shell {

struct App;

// One callback waits at a time: a new request takes its place, and it is then never called.
class Anuncios {
public:
    using AlTerminar = std::function<void(bool visto)>;

    explicit Anuncios(App& app) : app_(app) {}

    void inicia();
    // Four a run; after that a box says so and the callback is not called.
    void Video(AlTerminar callback);
    void interstitial(AlTerminar callback = {});

private:
    void atiende(const platform::AdvertEvent& evento);
    void termina(bool visto);

    App& app_;
    AlTerminar funcionbackvideo_;
    int videos_ = 0;
};

}  // namespace shell
