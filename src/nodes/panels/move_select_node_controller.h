#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;
class ChangeNameNodeController;
class DesignerCameraController;
class IInputController;
class Node;
class NodeConnectionsView;

/// Lets the player drag a node's panel about the node window.
class MoveSelectNodeController : public Component {
public:
    NodeConnectionsView* visualNodeConnectionsController = nullptr;
    ChangeNameNodeController* changeNameNodeController = nullptr;

    /// Takes hold of a panel, and offers its node for renaming.
    void Select(Transform& trans, Node* node);
    /// The node window's work for one frame.
    void UpdateMove();

private:
    Point2 PointerInWorld() const;

    Injected<Camera> mainCamera{*this};
    Injected<IInputController> inputController{*this};
    Injected<DesignerCameraController> designerCameraController{*this};
    Ref<Transform> selectNode;
    Point2 touchOffset;  ///< from the pointer to the panel
};

/// Sits on a panel and hands it to the drag controller when it is pressed.
class NodeButtonSelect : public Component {
public:
    void Init(MoveSelectNodeController& controller, Node& shownNode);
    void Select();

private:
    MoveSelectNodeController* moveSelectNodeController = nullptr;
    Ref<Node> node;
};

}  // namespace vorlis
