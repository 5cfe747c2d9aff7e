/*
 * Lets the player type the number that the node gives out.
 */
#include "nodes/logic/logical_value_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void LogicalValueNode::FillPanel(NodePanel& panel) {
    panel.Number("Value", &Data::value, 1).Ports();
}

}  // namespace vorlis
