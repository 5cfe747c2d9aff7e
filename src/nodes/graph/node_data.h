#pragma once

#include <string>

#include "core/records/value_records.h"

namespace vorlis {

/// The stored record of one node. Each node type derives its own and appends its settings.
struct NodeData : RecordClass<NodeData> {
    int nodeOrder = 0;             ///< the id of the part that carries the node
    Vector2Serializable position;  ///< of its panel in the node window
    std::string nodeName;          ///< empty unless the player has named the node

    void Fields(FieldVisitor& visit) override {
        visit("nodeOrder", nodeOrder);
        visit("position", position);
        visit("nodeName", nodeName);
    }
};

}  // namespace vorlis
