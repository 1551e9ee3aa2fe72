// The game's clock, and the timers and transitions that run on it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/node.hpp"
#include "platform/time.hpp"

namespace platform {

namespace detail {
struct Task;
}

// Where a transition takes an object, in a straight line from where it stands when the delay is over.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Corners> corners;
    std::optional<double> aperture;  // of the iris
    std::optional<double> progress;  // of the wipe
    Millis time{500};
    Millis delay{0};
    Callback then;        // runs at the end, unless the object is gone or the transition was cancelled
    bool remove = false;  // removes the object at the end, after `then`
};

// A weak handle to a timer or a transition.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

    bool active() const;
    void cancel() const;

private:
    std::weak_ptr<detail::Task> task_;
};

// Game time. Timers fire in order of their due time, with the clock standing at that time.
class Clock {
public:
    Millis now() const { return now_; }
    void advance(Millis elapsed);
    // How many timers and transitions are still to run.
    std::size_t pending() const;

private:
    friend class Timeline;
    using TaskPtr = std::shared_ptr<detail::Task>;

    Timer add(TaskPtr task, Millis delay);
    void fire(const TaskPtr& task);
    void begin(const TaskPtr& transition);
    void sweep();

    Millis now_{0};
    std::multimap<Millis, TaskPtr> due_;  // equal times keep their order of arrival
    std::vector<TaskPtr> moving_;         // the transitions past their delay, oldest first
};

// A family of timers and transitions that can be cancelled together.
//
// A timer with an `owner` ends when that object is removed, so its callback may use what the object owns.
class Timeline {
public:
    explicit Timeline(Clock& clock) : clock_(clock) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Millis now() const { return clock_.now(); }

    Timer after(Millis delay, Callback callback);
    Timer after(Millis delay, const Node& owner, Callback callback);
    Timer every(Millis period, Callback callback);
    Timer every(Millis period, const Node& owner, Callback callback);
    // Ticks are numbered from 1 to `times`.
    Timer repeat(int times, Millis period, const Node& owner, std::function<void(int tick)> callback);

    Timer to(const Node& target, Tween tween);

    // What is cancelled stays where it has got to.
    void cancelTimers();
    void cancelTransitions();
    void cancelTransitions(const Node& target);
    void cancelAll();

    // Holds everything that is now running until `resumeAll`.
    void pauseAll();
    void resumeAll();

private:
    Timer start(Millis delay, int times, std::optional<Node> owner, std::function<void(int)> callback);
    void cancelIf(const std::function<bool(const detail::Task&)>& condition);

    struct Paused {
        Clock::TaskPtr task;
        Millis remaining;
        Millis since;
    };

    Clock& clock_;
    std::vector<Paused> paused_;
};

}  // namespace platform
