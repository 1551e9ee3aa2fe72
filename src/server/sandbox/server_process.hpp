// The real server program as a child process on free loopback ports, for crash tests and load.
#pragma once

#include <cstdint>
#include <filesystem>

#include <sys/types.h>

namespace server {

class ServerProcess {
public:
    // Starts the program that lies beside the running one, and waits until it listens. Throws if it does not.
    explicit ServerProcess(const std::filesystem::path& dataDir);
    ~ServerProcess() { kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t pid() const { return pid_; }
    std::uint16_t httpPort() const { return httpPort_; }
    std::uint16_t chatPort() const { return chatPort_; }

    // With SIGKILL: the server gets no chance to tidy up.
    void kill();

private:
    pid_t pid_ = 0;
    std::uint16_t httpPort_ = 0;
    std::uint16_t chatPort_ = 0;
};

}  // namespace server
