// The parts of the platform that lie in libraries of their own, beside the game's programs in lib/. The
// libraries under them, the sound device's and the network's, take longer to load than all the rest of the
// game together, and the first frame needs none of them: so each is loaded on a thread of its own once the
// window is up, while the first frame is being made.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/audio/mixer.hpp"
#include "platform/web.hpp"

namespace platform::detail {

// What each library gives, under the name of its struct.
struct SoundModule {
    std::unique_ptr<Mixer> (*openMixer)();
};

struct WebModule {
    // Its requests have no `uploadPath`: what it named is in the body already.
    std::unique_ptr<WebClient> (*makeClient)();
    // The host, as the library that makes the connections reads the address; empty when it reads none.
    std::string (*hostOf)(const std::string& url);
};

// Loads it now. Null, with a line on stderr, when it cannot.
const SoundModule* loadSoundModule();

// Loaded once for the process, on a thread of its own from the first call on.
std::shared_future<const WebModule*> webModule();

}  // namespace platform::detail
