// Push notifications: the device's token, and the events that reach a running game.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

using PushPayload = std::map<std::string, std::string>;

class Push {
public:
    virtual ~Push() = default;

    // Empty until the device has registered, in this run or an earlier one.
    virtual std::string token() const = 0;
    virtual void registerDevice() = 0;
    virtual void subscribe(const std::string& topic) = 0;

    // The listener stays for the rest of the run.
    virtual void listen(std::function<void(const PushPayload&)> listener) = 0;
    // Hands a notification to the listeners, as its arrival does.
    virtual void deliver(const PushPayload& payload) = 0;

    // Delivers the notifications that have arrived.
    virtual void poll() = 0;
    // Whether the service is still being reached.
    virtual bool busy() const = 0;
};

}  // namespace platform
