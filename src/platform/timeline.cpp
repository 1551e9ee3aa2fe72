#include "platform/timeline.hpp"

#include <algorithm>
#include <utility>

#include "platform/display/motion.hpp"

namespace platform {

// A timer or, with a tween, a transition. A transition comes due twice: to start and to end.
struct detail::Task {
    const Timeline* timeline = nullptr;
    std::optional<Node> owner;  // a transition's target
    Millis period{0};           // a transition's duration
    bool over = false;
    bool paused = false;

    std::function<void(int)> callback;
    int times = 1;  // zero never ends
    int ticks = 0;

    std::optional<Tween> tween;
    std::optional<Motion> motion;
    Millis start{0};

    bool live() const { return !over && (!owner || *owner); }
};

namespace {

using detail::Task;

std::function<void(int)> ignoringTick(Callback callback) {
    return [callback = std::move(callback)](int) { callback(); };
}

void finish(Task& task) {
    task.over = true;
    task.motion->apply(*task.owner->object(), 1);
    if (task.tween->then) task.tween->then();
    if (task.tween->remove) task.owner->remove();
}

}  // namespace

bool Timer::active() const {
    const auto task = task_.lock();
    return task && task->live();
}

void Timer::cancel() const {
    if (const auto task = task_.lock()) task->over = true;
}

// ---- Clock ----

Timer Clock::add(TaskPtr task, Millis delay) {
    return Timer(due_.emplace(now_ + std::max(delay, Millis{0}), std::move(task))->second);
}

void Clock::advance(Millis elapsed) {
    const Millis end = now_ + elapsed;
    while (!due_.empty() && due_.begin()->first <= end) {
        const auto next = due_.extract(due_.begin());
        now_ = next.key();
        if (next.mapped()->live()) fire(next.mapped());
    }
    now_ = end;

    sweep();
    for (const TaskPtr& task : moving_) {
        if (task->paused) continue;
        task->motion->apply(*task->owner->object(),
                            std::chrono::duration<double>(now_ - task->start) / task->period);
    }
}

void Clock::fire(const TaskPtr& task) {
    if (task->motion) return finish(*task);
    if (task->tween) return begin(task);

    task->over = ++task->ticks == task->times;
    // Before the callback, which may want to cancel it.
    if (!task->over) add(task, std::max(task->period, Millis{1}));
    task->callback(task->ticks);
}

void Clock::begin(const TaskPtr& transition) {
    transition->motion.emplace(*transition->owner->object(), *transition->tween);
    transition->start = now_;
    moving_.push_back(transition);
    add(transition, transition->period);
}

void Clock::sweep() {
    std::erase_if(moving_, [](const TaskPtr& task) { return !task->live(); });
}

std::size_t Clock::pending() const {
    return std::ranges::count_if(due_, [](const auto& entry) { return entry.second->live(); });
}

// ---- Timeline ----

Timer Timeline::start(Millis delay, int times, std::optional<Node> owner, std::function<void(int)> callback) {
    return clock_.add(std::make_shared<Task>(Task{.timeline = this,
                                                  .owner = std::move(owner),
                                                  .period = delay,
                                                  .callback = std::move(callback),
                                                  .times = times}),
                      delay);
}

Timer Timeline::after(Millis delay, Callback callback) {
    return start(delay, 1, std::nullopt, ignoringTick(std::move(callback)));
}

Timer Timeline::after(Millis delay, const Node& owner, Callback callback) {
    return start(delay, 1, owner, ignoringTick(std::move(callback)));
}

Timer Timeline::every(Millis period, Callback callback) {
    return start(period, 0, std::nullopt, ignoringTick(std::move(callback)));
}

Timer Timeline::every(Millis period, const Node& owner, Callback callback) {
    return start(period, 0, owner, ignoringTick(std::move(callback)));
}

Timer Timeline::repeat(int times, Millis period, const Node& owner, std::function<void(int)> callback) {
    return times > 0 ? start(period, times, owner, std::move(callback)) : Timer();
}

Timer Timeline::to(const Node& target, Tween tween) {
    if (!target) return {};
    const Millis delay = tween.delay;
    const Millis time = tween.time;
    const auto task = std::make_shared<Task>(
        Task{.timeline = this, .owner = target, .period = time, .tween = std::move(tween)});
    if (delay > Millis{0}) return clock_.add(task, delay);
    clock_.begin(task);
    return Timer(task);
}

void Timeline::cancelIf(const std::function<bool(const Task&)>& condition) {
    const auto consider = [&](Task& task) {
        if (task.timeline == this && condition(task)) task.over = true;
    };
    for (const auto& [due, task] : clock_.due_) consider(*task);
    for (const Paused& paused : paused_) consider(*paused.task);
}

void Timeline::cancelTimers() {
    cancelIf([](const Task& task) { return !task.tween; });
}

void Timeline::cancelTransitions() {
    cancelIf([](const Task& task) { return task.tween.has_value(); });
}

void Timeline::cancelTransitions(const Node& target) {
    cancelIf([&](const Task& task) { return task.tween && task.owner == target; });
}

void Timeline::cancelAll() {
    cancelIf([](const Task&) { return true; });
}

void Timeline::pauseAll() {
    std::erase_if(clock_.due_, [this](const auto& entry) {
        const auto& [due, task] = entry;
        if (task->timeline != this) return false;
        task->paused = true;
        paused_.push_back({task, due - now(), now()});
        return true;
    });
}

void Timeline::resumeAll() {
    for (const auto& [task, remaining, since] : std::exchange(paused_, {})) {
        task->paused = false;
        task->start += now() - since;
        clock_.add(task, remaining);
    }
}

}  // namespace platform
