#pragma once

#include "engine/scene/component.h"

namespace vorlis {

class InputField;
class Node;
class NodeUiBuilderController;

/// The field that renames the picked node.
class ChangeNameNodeController : public Component {
public:
    InputField* inputFieldNodeName = nullptr;

    /// Shows the title of a newly picked node. With none, the field is emptied and the last node stays picked.
    void UpdateStatus(Node* node);
    /// Gives the picked node the name in the field.
    void UpdateNodeName();

private:
    /// Runs when a node is picked, before its title is read.
    virtual void ActionNodeSelect() {}

    Ref<Node> selectNode;
};

/// The rename field of the control-panel window, where a part may be picked before it has a panel.
class ChangeNameNodeControllerUi : public ChangeNameNodeController {
public:
    NodeUiBuilderController* nodeUiBuilderController = nullptr;

private:
    void ActionNodeSelect() override;
};

}  // namespace vorlis
