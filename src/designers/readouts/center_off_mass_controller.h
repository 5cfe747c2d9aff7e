#pragma once

#include "engine/scene/behaviour.h"
#include "parts/geometry/center_of_mass_calculator.h"

namespace vorlis {

class MoveDetailController;
class SpawnDetailEditorController;
class Toggle;

/// Marks the centre of mass of a window's parts, and follows it while they are dragged.
class CenterOffMassController : public Behaviour {
public:
    const SpawnDetailEditorController* spawnDetailEditorController = nullptr;
    const MoveDetailController* moveDetailEditorController = nullptr;
    ObjectTemplate centerOffMassTemplate;
    Object* spawnPerent = nullptr;
    Toggle* toggleStatus = nullptr;

    /// Shows or removes the marker as the toggle says.
    void UpdateActive();
    /// Switched on this way, the marker comes when parts are next moved.
    void SetActive(bool status);

private:
    void OnFrame() override;
    void UpdateViewCenterOfMass();

    bool workStatus = false;
    Ref<Object> spawnObjCenterOffMass;
    CenterOfMassCalculator centerOfMassCalculator;
};

}  // namespace vorlis
