#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

/// One part's share of a build's mass.
struct ItemForCalculateMass {
    ItemForCalculateMass(const Point3& position, float mass) : position(position), mass(mass) {}

    Vector2 position;
    float mass;
};

/// Adds up the mass of a build and finds its centre.
class CenterOfMassCalculator {
public:
    void AddItem(const ItemForCalculateMass& item) { itemForCalculateMasses.push_back(item); }
    void ClearItems() { itemForCalculateMasses.clear(); }

    float CalculateBuildMass() const;
    /// Zero, with a warning in the console, when there is no mass.
    Vector2 CalculateCenterOfMass() const;

private:
    std::vector<ItemForCalculateMass> itemForCalculateMasses;
};

}  // namespace vorlis
