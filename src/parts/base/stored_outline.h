#pragma once

#include <vector>

#include "core/records/value_records.h"

namespace vorlis {

class PolygonCollider;

/// The collider's points as a record holds them.
std::vector<Vector2Serializable> SaveOutline(const PolygonCollider& collider);
void LoadOutline(PolygonCollider& collider, const std::vector<Vector2Serializable>& points);

}  // namespace vorlis
