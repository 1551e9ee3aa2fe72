#include "platform/platform.hpp"

#include "platform/services/inert.hpp"

namespace platform {

Platform::Platform(PlatformOptions options)
    : settings(std::move(options.settings)),
      console(std::move(options.log)),
      random(options.seed),
      files(options.dataDir),
      display(options.pixels, files, console),
      system(options.system, files, display, console),
      audio(makeAudio(options.soundDevice, files, plain, console)),
      web(options.web ? std::move(options.web) : makeWebClient()),
      social(std::make_unique<InertSocialLogin>()),
      chat(std::make_unique<InertChat>()),
      push(std::make_unique<InertPush>()) {}

Platform::~Platform() = default;

void Platform::poll() {
    web->poll();
    chat->poll();
}

bool Platform::busy() const {
    return web->busy() || chat->busy();
}

void Platform::advance(Millis elapsed) {
    clock.advance(elapsed);
    display.endFrame(elapsed);
}

}  // namespace platform
