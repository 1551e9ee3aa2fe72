#include "platform/system.hpp"

#include <cstdlib>
#include <random>

#include <SDL_misc.h>
#include <fmt/format.h>

#include "common/text.hpp"
#include "platform/alert.hpp"
#include "platform/console.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/web.hpp"

namespace platform {
namespace {

// Not from the game's seeded chance: two devices must differ whatever their seeds.
std::string newDeviceId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string lastingDeviceId(Files& files) {
    constexpr std::string_view kFile = "device-id";
    if (const auto stored = files.read(kFile); stored && common::safeId(*stored)) return *stored;
    std::string id = newDeviceId();
    files.write(kFile, id);
    return id;
}

// The language and the country, as far as the user's locale ("es_DO.UTF-8") names them.
std::vector<std::string> localeParts() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        if (name == "C" || name == "POSIX") break;
        return common::split(name, '_');
    }
    return {};
}

std::string localePart(std::size_t index) {
    const auto parts = localeParts();
    return index < parts.size() ? parts[index] : std::string();
}

}  // namespace

System::System(Options options, Files& files, Display& display, Console& console)
    : options_(options), display_(display), console_(console), deviceId_(lastingDeviceId(files)) {}

std::string System::language() const {
    return localePart(0);
}

std::string System::country() const {
    return localePart(1);
}

bool System::openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    lastOpenedUrl_ = url;
    if (!options_.opensBrowser || SDL_OpenURL(url.c_str()) == 0) return true;
    console_.log("No browser could be started");
    return false;
}

void System::alert(const std::string& title, const std::string& text, const std::string& button) {
    showAlert(display_, title, text, button);
}

void System::listen(std::function<void(SystemEvent)> listener) {
    listeners_.push_back(std::move(listener));
}

void System::captureText(std::function<void(const TextInput&)> listener) {
    textListener_ = std::move(listener);
}

// Both call copies, because a listener may add or replace listeners.

void System::raise(SystemEvent event) {
    for (const auto listeners = listeners_; const auto& listener : listeners) listener(event);
}

void System::type(const TextInput& input) {
    if (const auto listener = textListener_) return listener(input);
    // With nothing to type into, keys tap the on-screen keys that stand for them.
    if (input.key == TextInput::Key::Backspace) display_.key("\b");
    for (const char32_t character : common::decode(input.text)) display_.key(common::encode(character));
}

}  // namespace platform
