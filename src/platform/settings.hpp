// Every address, key and page that the game is given from outside; see assets/settings.toml.
#pragma once

#include <string>

namespace platform {

struct Settings {
    // Scheme, host and port, without a closing slash.
    std::string serverUrl;
    std::string webUrl;
    // Where the graph paths ("/me", "/<id>/picture") start.
    std::string graphUrl;
    std::string database;
    // Lets the password travel over plain http to a host that is not this machine.
    bool allowPlainHttp = false;

    std::string chatHost;
    int chatPort = 0;
    std::string chatKey;

    std::string advertKey;
    std::string roomsApiKey;
    std::string roomsSecretKey;
    std::string socialAppId;

    std::string storePage;  // for a phone's store: the desktop has none, and only reads it
    std::string channelPage;
    std::string contactAddress;

    // The shipped defaults, overridden by what `file` sets. Throws std::runtime_error with one line.
    static Settings load(const std::string& file = {});

    // Points the game server, the web host, the graph host and the pages that they serve at `url`.
    void useServer(const std::string& url);
    // Takes "HOST:PORT". Throws std::runtime_error with one line.
    void useChat(const std::string& address);
};

}  // namespace platform
