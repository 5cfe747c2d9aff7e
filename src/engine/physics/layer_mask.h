#pragma once

#include <cstdint>
#include <initializer_list>

namespace vorlis {

/// The object layers that mean something to the physics.
namespace layers {
constexpr int panel = 5;    ///< a vehicle's control panel, which hides what lies under it from a tap
constexpr int map = 6;      ///< ground and other solid scenery, for rays that look for the ground
constexpr int debris = 8;   ///< collides only with colliders that have no body
constexpr int handles = 9;  ///< a tool's handles, which lie in front of all else and are no part of what they sit on
}  // namespace layers

/// A set of object layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> members) {
        for (const int layer : members) bits |= Bit(layer);
    }

    static constexpr LayerMask Everything() {
        LayerMask mask;
        mask.bits = ~std::uint32_t{0};
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }

private:
    static constexpr int layerCount = 32;

    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < layerCount ? std::uint32_t{1} << layer : 0;
    }

    std::uint32_t bits = 0;
};

}  // namespace vorlis
