#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class OldVisualNodeConnectionsSystem;

/// Drags a node panel with the first touch, until that is lifted.
class OldSelectionNodeMoveSystem : public Behaviour {
public:
    OldVisualNodeConnectionsSystem* visualNodeConnectionsSystem = nullptr;

    /// Whether a panel is being dragged in this frame.
    static bool Move();
    void Select(Transform& trans);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Transform> selectedObject;
    Point2 touchOffset;
};

/// Starts the drag of the panel that it is on.
class OldSelectNode : public Component {
public:
    OldSelectionNodeMoveSystem* selectionNodeMoveSystem = nullptr;

    void Select() { selectionNodeMoveSystem->Select(GetTransform()); }
};

}  // namespace vorlis
