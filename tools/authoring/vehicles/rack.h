#pragma once

#include "node_grid.h"

namespace vorlis {

/// Stows a vehicle's sensors and logic chips in rows behind all its other parts, and sets them up.
class Rack {
public:
    struct Range {
        float from = 0;
        float to = 0;
    };

    /// The first part stands at `corner`; rows run to the right and follow each other downwards.
    Rack(BuildPlan& plan, Vector2 corner, int rowLength) : plan(plan), corner(corner), rowLength(rowLength) {}

    PlannedPart& Add(std::string_view part, const NodeSpot& spot);
    /// Maps one range of values onto another.
    PlannedPart& Mapper(const NodeSpot& spot, Range input, Range output);
    PlannedPart& Comparator(const NodeSpot& spot, float threshold, float above, float otherwise);
    /// An arithmetic chip whose second operand is fixed.
    PlannedPart& WithConstant(std::string_view operation, const NodeSpot& spot, float operand);

private:
    BuildPlan& plan;
    Vector2 corner;
    int rowLength;
    int count = 0;
};

}  // namespace vorlis
