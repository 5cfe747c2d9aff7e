/*
 * Puts behaviours on their scene's lists and takes them off. Schedule queues one until Start has
 * run, then lists it in each phase it still wants. Skip gives up one phase.
 */
#include "engine/scene/behaviour.h"

#include "engine/platform/log.h"
#include "engine/scene/running_routine.h"

namespace vorlis {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    RunningRoutine& added =
        *GetScene().routines.emplace_back(std::make_unique<RunningRoutine>(*this, std::move(routine)));
    added.Step();
    return RoutineHandle(added);
}

void Behaviour::Schedule(bool run) {
    Scene& scene = GetScene();
    if (!started) {
        if (run) scene.starting.emplace_back(this);
        return;
    }
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        Listing& listing = listings[phase];
        std::vector<Behaviour*>& list = scene.phases[phase];
        const bool belongs = run && listing.wanted;
        if (belongs && listing.index == unlisted) {
            listing.index = list.size();
            list.push_back(this);
        } else if (!belongs && listing.index != unlisted) {
            // The slot is nulled and not erased, because other behaviours have stored their own
            // indices into this list.
            list[std::exchange(listing.index, unlisted)] = nullptr;
        }
    }
}

void Behaviour::Start() {
    if (started || !IsRunning()) return;
    // Set before Schedule, which would otherwise queue the behaviour for starting again.
    started = true;
    Schedule(true);
    Guarded([this] { OnFirstFrame(); });
}

void Behaviour::Skip(Phase phase) {
    listings[static_cast<std::size_t>(phase)].wanted = false;
    Schedule(IsRunning());
}

}  // namespace vorlis
