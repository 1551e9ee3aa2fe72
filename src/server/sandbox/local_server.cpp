/*
 * Runs a Server inside the test's own process from a Config that outlives it. The first start asks
 * for port 0; start() then writes the ports that the server got into the Config, so a later start
 * asks for the same ones.
 */
#include "server/sandbox/local_server.hpp"

#include <fmt/core.h>

#include "common/resources.hpp"

namespace server {
namespace {

constexpr HashCost kCheapestHash{.passes = 1, .memoryBytes = 8192};
// Tests sign whole crowds up from this machine.
constexpr int kFreeRegistrations = 1'000'000;

}  // namespace

// The folder and the clock value are declared before config_, which takes the folder's path and a
// clock that reads now().
LocalServer::LocalServer(const Limits& limits, Time start)
    : now_(start),
      config_{.dataDir = folder_.path(),
              .resourceDir = common::resourceDir(),
              .httpPort = 0,
              .chatPort = 0,
              .settings = loadSettings(),
              .limits = limits,
              .hashCost = kCheapestHash,
              .freeRegistrations = kFreeRegistrations,
              .clock = [this] { return now(); }} {
    // The parameter named start hides the method, hence the this.
    this->start();
}

std::string LocalServer::url() const {
    return fmt::format("http://{}:{}", config_.address, httpPort());
}

std::string LocalServer::chatAddress() const {
    return fmt::format("{}:{}", config_.address, chatPort());
}

void LocalServer::start() {
    server_.emplace(config_);
    config_.httpPort = server_->httpPort();
    config_.chatPort = server_->chatPort();
}

void LocalServer::restart(const std::function<void(Config&)>& change) {
    stop();
    change(config_);
    start();
}

}  // namespace server
