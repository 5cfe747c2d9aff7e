/*
 * Ties a text field to the picked node: picking fills the field from the node, and committing
 * writes the field back to it.
 */
#include "nodes/panels/change_name_node_controller.h"

#include "engine/ui/input_field.h"
#include "nodes/graph/node.h"
#include "nodes/panels/node_ui_builder_controller.h"

namespace vorlis {

void ChangeNameNodeController::UpdateStatus(Node* node) {
    if (node) {
        ActionNodeSelect();
        selectNode = node;
    }
    inputFieldNodeName->SetText(node ? node->GetCurrentNodeName() : "");
}

void ChangeNameNodeController::UpdateNodeName() {
    // Before a first pick there is no node to rename, and the text is ignored.
    if (selectNode) selectNode->SetNodeName(inputFieldNodeName->GetText());
}

void ChangeNameNodeControllerUi::ActionNodeSelect() {
    nodeUiBuilderController->UpdateSpawnNode();
}

}  // namespace vorlis
