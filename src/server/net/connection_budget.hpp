// The connections that the two ports hold, kept within what the process may open.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

namespace server {

// Each port has a share of its own, and a flood of one cannot take what the other needs.
class ConnectionBudget {
public:
    enum class Port { Web, Chat };

    // Gives its connection back when it goes.
    class Slot {
    public:
        explicit Slot(std::atomic<std::size_t>& held) : held_(&held) {}
        Slot(Slot&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
        Slot& operator=(Slot&&) = delete;
        ~Slot() {
            if (held_) held_->fetch_sub(1, std::memory_order_relaxed);
        }

    private:
        std::atomic<std::size_t>* held_;
    };

    // A web share of 0 is a quarter of the connections.
    ConnectionBudget(std::size_t connections, std::size_t webShare)
        : web_(webShare == 0 ? connections / 4 : std::min(webShare, connections)),
          chat_(connections - web_.most) {}

    // Nothing when the port holds its whole share.
    std::optional<Slot> take(Port port) {
        Share& share = port == Port::Web ? web_ : chat_;
        if (share.held.fetch_add(1, std::memory_order_relaxed) < share.most) return Slot(share.held);
        share.held.fetch_sub(1, std::memory_order_relaxed);
        return std::nullopt;
    }

    std::size_t share(Port port) const { return port == Port::Web ? web_.most : chat_.most; }

private:
    struct Share {
        explicit Share(std::size_t connections) : most(connections) {}

        std::size_t most;
        std::atomic<std::size_t> held = 0;
    };

    Share web_;
    Share chat_;
};

}  // namespace server
