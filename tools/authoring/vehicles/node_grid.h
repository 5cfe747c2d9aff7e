#pragma once

#include <string>

#include "authoring/library/build_plan.h"

namespace vorlis {

/// The name of a node, and the place of its panel in the node window: a column, and the height of its top edge.
struct NodeSpot {
    std::string name;
    float column = 0;
    float top = 0;
};

inline PlannedPart& Pin(PlannedPart& part, const NodeSpot& spot) {
    constexpr float columnPitch = 2.4f;
    return part.NameNode(spot.name).NodeAt({spot.column * columnPitch, spot.top});
}

}  // namespace vorlis
