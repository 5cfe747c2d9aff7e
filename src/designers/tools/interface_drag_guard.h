#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class IInputController;
class MoveDetailController;
class SpawnDetailEditorController;

/// Keeps a finger that slips off a slider or a held button from dragging the parts in hand. Only a press on the spawn
/// list is meant to leave the interface.
class InterfaceDragGuard : public Behaviour {
public:
    InterfaceDragGuard(MoveDetailController& mover, const SpawnDetailEditorController& roster)
        : mover(mover), roster(roster) {}

private:
    void OnFrame() override;

    MoveDetailController& mover;
    const SpawnDetailEditorController& roster;
    Injected<IInputController> inputController{*this};
};

}  // namespace vorlis
