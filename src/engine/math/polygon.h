#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

/// Positive when the outline runs counter-clockwise.
double SignedArea(std::span<const Point2> outline);

/// Whether `point` is inside by the even-odd rule.
bool OutlineContains(std::span<const Point2> outline, Point2 point);

/// Cuts an outline of either direction into counter-clockwise triangles: three indices into `outline` for each.
/// A simple outline is covered exactly. Any other (crossing itself, flat, not finite) gives what can be made of it.
std::vector<int> Triangulate(std::span<const Point2> outline);
std::vector<int> Triangulate(std::span<const Vector2> outline);

}  // namespace vorlis
