// A whole server inside a test: free loopback ports, a temporary data folder, and a clock that the test
// moves.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "server/sandbox/temporary_folder.hpp"
#include "server/server.hpp"

namespace server {

class LocalServer {
public:
    // Noon on a Monday, far from the happy hour and from the end of the month.
    static constexpr Time kDefaultStart =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);

    explicit LocalServer(const Limits& limits = {}, Time start = kDefaultStart);

    std::uint16_t httpPort() const { return config_.httpPort; }
    std::uint16_t chatPort() const { return config_.chatPort; }
    std::string url() const;          // "http://127.0.0.1:PORT"
    std::string chatAddress() const;  // "127.0.0.1:PORT"
    const Settings& settings() const { return config_.settings; }
    const std::filesystem::path& dataDir() const { return folder_.path(); }

    // The clock stands still until it is moved.
    Time now() const { return now_; }
    void advance(std::chrono::seconds time) { now_ = now() + time; }

    // Cuts every connection; start() brings the server back with the same ports and data.
    void stop() { server_.reset(); }
    void start();

    // Stops, changes how the server is started, and starts it again.
    void restart(const std::function<void(Config&)>& change);

private:
    TemporaryFolder folder_;
    std::atomic<Time> now_;
    Config config_;
    std::optional<Server> server_;
};

}  // namespace server
