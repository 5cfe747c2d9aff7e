#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorlis {

class EdgeCollider;
class PolygonCollider2D;

/// The value is the number of corners.
enum class PolygonType {
    Pentagon = 5,
    Hexagon,
    Heptagon,
    Octagon,
    Nonagon,
    Decagon,
    Hendecagon,
    Dodecagon,
    Tridecagon,
    Tetradecagon,
    Pentadecagon,
    Hexadecagon,
};

/// Gives a template's polygon collider a regular outline of radius 1.
class PolygonGenerator : public Component {
public:
    PolygonType polygonType = PolygonType::Pentagon;
    std::string namePolyon;  ///< the corner count and the type, as `UpdatePolygon` left them

    void UpdatePolygon();
};

/// Closes an edge collider's line into a polygon collider.
class CopyEdgeColliderToPolygonColliderClose : public Component {
public:
    EdgeCollider* edgeCollider = nullptr;
    PolygonCollider2D* polygonCollider = nullptr;

    void Copy() const;
};

}  // namespace vorlis
