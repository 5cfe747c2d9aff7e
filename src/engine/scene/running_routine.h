#pragma once

#include "engine/scene/routine.h"

namespace vorlis {

class Component;

/// A started routine as its scene keeps it. It ends when it is stopped or its owner is deactivated or destroyed.
class RunningRoutine : public Referable {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsLive() const;
    void Stop() { stopped = true; }
    void Step();

private:
    Ref<Component> owner;
    unsigned deactivationsAtStart;
    Routine routine;
    bool stopped = false;
};

}  // namespace vorlis
