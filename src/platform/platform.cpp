/*
 * Puts together the services of one running game and passes the calls of each frame on to them.
 * The web client, the social login and push work through the one account, as do the rooms unless
 * the options bring their own. Network answers come in through poll, while advance moves the clock
 * and ends the display's frame.
 */
#include "platform/platform.hpp"

#include "platform/services/account/account.hpp"
#include "platform/services/account/account_login.hpp"
#include "platform/services/account/signed_web.hpp"
#include "platform/services/relay/relay_chat.hpp"
#include "platform/services/relay/relay_push.hpp"
#include "platform/services/relay/relay_rooms.hpp"

namespace platform {

// Members are built in the order in which the class declares them, whatever this list says. The
// account has to be declared above web, social, push and rooms, which dereference it here;
// destruction runs backwards, so they go before it does.
Platform::Platform(PlatformOptions options)
    : settings(std::move(options.settings)),
      console(std::move(options.log)),
      random(options.seed),
      files(options.dataDir),
      display(options.pixels, files, console),
      system(options.system, files, display, console),
      audio(makeAudio(options.soundDevice, files, plain, console)),
      account(std::make_unique<Account>(options.web ? std::move(options.web) : makeWebClient(), settings,
                                        files, display, system)),
      web(std::make_unique<SignedWeb>(*account, settings.serverUrl)),
      social(std::make_unique<AccountLogin>(*account, *web, plain, settings.graphUrl)),
      chat(std::make_unique<RelayChat>(*web, settings)),
      push(std::make_unique<RelayPush>(*account, settings, files, clock)),
      rooms(options.rooms ? std::move(options.rooms) : std::make_unique<RelayRooms>(*account, settings)) {}

Platform::~Platform() = default;

void Platform::poll() {
    web->poll();
    chat->poll();
    push->poll();
    rooms->poll();
}

bool Platform::busy() const {
    return web->busy() || chat->busy() || push->busy() || rooms->busy();
}

void Platform::advance(Millis elapsed) {
    clock.advance(elapsed);
    display.endFrame(elapsed);
}

}  // namespace platform
