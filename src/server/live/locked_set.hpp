// A set that several threads may use.
#pragma once

#include <mutex>
#include <set>

namespace server {

// Guards a set with one mutex, held for the length of each call, so another thread may change the
// set right after contains() has answered. Repeated additions or removals change nothing.
template <typename T>
class LockedSet {
public:
    void set(const T& element, bool present) {
        const std::scoped_lock lock(mutex_);
        if (present) {
            elements_.insert(element);
        } else {
            elements_.erase(element);
        }
    }

    bool contains(const T& element) const {
        const std::scoped_lock lock(mutex_);
        return elements_.contains(element);
    }

private:
    mutable std::mutex mutex_;
    std::set<T> elements_;
};

}  // namespace server
