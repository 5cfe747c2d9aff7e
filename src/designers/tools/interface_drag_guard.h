#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class IInputController;
class MoveDetailController;
class SpawnDetailEditorController;
class TouchOnUI;

/// Watches the presses that begin on the interface. One that slips off a slider or a held button drags nothing, and a
/// part that is carried out of the spawn list waits while the pointer crosses a panel, instead of being left behind.
class InterfaceDragGuard : public Component {
public:
    InterfaceDragGuard(MoveDetailController& mover, const SpawnDetailEditorController& roster)
        : mover(mover), roster(roster) {}

    /// Once a frame, before the roster and the mover.
    void UpdateStatus();

private:
    enum class Press { Elsewhere, OnControl, OnSpawnList };

    MoveDetailController& mover;
    const SpawnDetailEditorController& roster;
    Injected<IInputController> inputController{*this};
    Injected<TouchOnUI> touchOnUI{*this};
    Press press = Press::Elsewhere;
};

}  // namespace vorlis
