/*
 * Advances coroutines by polling: awaiting Seconds stores a wake time and frame in the promise,
 * and Step resumes the coroutine once the clock has reached both, provided the routine is still
 * live.
 */
#include "engine/scene/routine.h"

#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/running_routine.h"

namespace vorlis {

// Nothing is rethrown, so the coroutine goes on to its final suspension and counts as done.
void Routine::promise_type::unhandled_exception() {
    LogCurrentException();
}

void Routine::ResumeIfDue() {
    const promise_type& wait = coroutine.promise();
    const Clock& clock = GetClock();
    // A new promise holds zero for both, so the first Step enters the body without a wait.
    if (clock.FrameCount() >= wait.wakeFrame && clock.Now() >= wait.wakeTime) coroutine.resume();
}

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const {
    // Sixty frames of a sixtieth add up to a hair less than a second.
    constexpr double tolerance = 1e-6;
    waiting.promise().wakeTime = GetClock().Now() + seconds - tolerance;
    // Keeps a wait of zero from ending in the same frame: begun in frame 10, it ends in 11 at the
    // earliest.
    waiting.promise().wakeFrame = GetClock().FrameCount() + 1;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), deactivationsAtStart(owner.GetObject().deactivations), routine(std::move(routine)) {}

bool RunningRoutine::IsLive() const {
    if (stopped || !owner || routine.IsDone()) return false;
    const Object& object = owner->GetObject();
    return object.IsActiveInScene() && object.deactivations == deactivationsAtStart;
}

void RunningRoutine::Step() {
    if (IsLive()) routine.ResumeIfDue();
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine(routine) {}

bool RoutineHandle::IsRunning() const {
    return routine && routine->IsLive();
}

void RoutineHandle::Stop() {
    if (routine) routine->Stop();
}

}  // namespace vorlis
