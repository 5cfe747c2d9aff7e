#pragma once

#include <vector>

#include "core/records/value_records.h"

namespace vorlis {

class PolygonCollider2D;

/// The collider's points as a record holds them.
std::vector<Vector2Serializable> SaveOutline(const PolygonCollider2D& collider);
void LoadOutline(PolygonCollider2D& collider, const std::vector<Vector2Serializable>& points);

}  // namespace vorlis
