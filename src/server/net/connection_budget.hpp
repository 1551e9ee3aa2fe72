// The connections that the two ports hold together, kept within what the process may open.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

namespace server {

// The chat port stops short of the web port's share, so that the web port answers while the chat is full.
class ConnectionBudget {
public:
    enum class Port { Web, Chat };

    // Gives its connection back when it goes.
    class Slot {
    public:
        explicit Slot(ConnectionBudget& budget) : budget_(&budget) {}
        Slot(Slot&& other) noexcept : budget_(std::exchange(other.budget_, nullptr)) {}
        Slot& operator=(Slot&&) = delete;
        ~Slot() {
            if (budget_) budget_->held_.fetch_sub(1, std::memory_order_relaxed);
        }

    private:
        ConnectionBudget* budget_;
    };

    ConnectionBudget(std::size_t connections, std::size_t webShare)
        : connections_(connections), webShare_(std::min(webShare, connections)) {}

    // Nothing when the port may hold no more.
    std::optional<Slot> take(Port port) {
        const std::size_t most = port == Port::Web ? connections_ : connections_ - webShare_;
        if (held_.fetch_add(1, std::memory_order_relaxed) < most) return Slot(*this);
        held_.fetch_sub(1, std::memory_order_relaxed);
        return std::nullopt;
    }

private:
    std::size_t connections_;
    std::size_t webShare_;
    std::atomic<std::size_t> held_ = 0;
};

}  // namespace server
