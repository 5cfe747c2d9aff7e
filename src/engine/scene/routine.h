#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/scene/ref.h"

namespace vorlis {

/// Work that takes time, written top to bottom as a coroutine and run with `Behaviour::StartRoutine`.
/// Take parameters by value: a reference may be gone by the time the routine goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wakeTime = 0;
        std::uint64_t wakeFrame = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool IsDone() const { return coroutine.done(); }
    /// Runs on to the next wait, if the present one is over.
    void ResumeIfDue();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// `co_await Seconds(2)` goes on in the first later frame by which that much game time has passed.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds) : seconds(seconds) {}

    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;

private:
    double seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

class RunningRoutine;

/// Names a started routine. An empty handle, and one whose routine has ended, can be stopped harmlessly.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

}  // namespace vorlis
