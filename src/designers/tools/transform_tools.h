#pragma once

#include <span>

#include "engine/math/vector.h"
#include "nodes/graph/detail_item_in_editor.h"

// Each tool leaves alone the parts that do not allow it. A direction is +1, counter-clockwise, or -1.

namespace vorlis {

/// What a scale is rounded to after a size step on the grid.
enum class RoundingType { None, ToDecimal, ToInteger };

/// The mean of the world positions.
Point2 CalculateCenterPosition(std::span<Transform* const> transforms);

/// Turns parts.
struct ToolRotateModel {
    /// One frame's turn about the middle of the set, at `rotationSpeed` degrees a second.
    static void SmoothRotate(std::span<const DetailItemInEditor> items, float rotationSpeed, int direction);
    /// Each part about its own pivot, to the next multiple of 5 degrees.
    static void StepwiseRotate(std::span<const DetailItemInEditor> items, int direction);
};

/// Sizes parts. No step makes a scale zero or changes its sign.
struct ToolChangeSizeModel {
    /// One frame's growth about the middle of the set, by the fraction `percentChange` a second.
    static void SmoothSize(std::span<const DetailItemInEditor> items, float percentChange, RoundingType roundingType);
    static Vector3 ApplyRounding(Vector3 vector, RoundingType roundingType);
};

/// Mirrors parts.
struct ToolChangeFlipModel {
    /// About the middle of the set: left to right, or else top to bottom.
    static void ChangeFlip(std::span<const DetailItemInEditor> items, bool isX);
};

}  // namespace vorlis
