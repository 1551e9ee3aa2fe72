// The parts of the platform that lie in libraries of their own, beside the game's programs in lib/. The
// libraries under them, the sound device's and the network's, take longer to load than all the rest of the
// game together, and the first frame needs none of them: so each is loaded on a thread of its own, when it
// is first needed.
//
// Loading holds the loader's lock, which starting a thread waits for too. So the threads that load are
// started before anything is loaded, and so are the window's own.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

// Loads it now, on this thread. Null, with a line on stderr, when it cannot.
const SoundModule* loadSoundModule();

// A library that its own thread loads once it is asked to.
class LateModule {
public:
    LateModule(std::string library, std::string entry);
    LateModule(const LateModule&) = delete;
    LateModule& operator=(const LateModule&) = delete;

    void need();
    // Whether it has been loaded, or has failed to.
    bool ready();
    // Waits for it. Null when it cannot be loaded.
    const void* get();

private:
    void run(const std::stop_token& stop);

    const std::string library_;
    const std::string entry_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool needed_ = false;
    bool ready_ = false;
    const void* found_ = nullptr;
    std::jthread thread_;  // last, so that it stops first
};

// One for the process, as the library itself is. Its thread starts with the first call.
LateModule& webModule();

inline const WebModule* webEntry() {
    return static_cast<const WebModule*>(webModule().get());
}

}  // namespace platform::detail
