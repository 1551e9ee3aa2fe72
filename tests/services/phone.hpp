// A platform with no game on it, pointed at a real server, that writes down what its services report.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "server/sandbox/local_server.hpp"
#include "server/sandbox/temporary_folder.hpp"

namespace services {

platform::Settings settingsFor(const server::LocalServer& server);

class Phone {
public:
    explicit Phone(platform::Settings settings);
    explicit Phone(const server::LocalServer& server) : Phone(settingsFor(server)) {}

    void restart();
    platform::Platform* operator->() { return &*platform_; }

    // Until nothing is on its way, or until the condition holds. Both fail the test in the end.
    void settle();
    void pollUntil(const std::function<bool()>& condition);

    bool shows(const std::string& text);
    void press(const std::string& text);
    void fillSheet(const std::string& name, const std::string& password, const std::string& button);

    // Both return the player's login id.
    std::string signUp(const std::string& name);
    std::string signUpAndConnect(const std::string& name);

    // POSTs to a script. The reply's status joins the events.
    void call(const std::string& script);

    // What has happened since this was last asked, once nothing is on its way.
    std::vector<std::string> events();
    void awaitEvent(const std::string& event);

    platform::Settings settings;
    server::TemporaryFolder data;

private:
    void listenToSocial();
    void listenToChat();

    std::optional<platform::Platform> platform_;
    std::vector<std::string> events_;
};

inline constexpr const char* kPassword = "señor & secreto";

}  // namespace services
