#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace vorlis {

/// A seeded generator whose sequence is the same on every machine. Stored maps depend on that sequence.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` to `high`.
    float Range(float low, float high);
    /// From `low` up to but not including `high`; `low` when that leaves nothing.
    int Range(int low, int high);
    Vector2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The generator the whole game draws from.
Random& GetRandom();

}  // namespace vorlis
