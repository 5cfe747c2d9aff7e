/*
 * Draws numbers and points from one 64-bit state that each call of Next moves on, so a result
 * depends on how many draws came before it.
 */
#include "engine/math/random.h"

namespace vorlis {

float Random::Range(float low, float high) {
    constexpr int mantissaBits = 24;
    const float share = static_cast<float>(Next() >> (64 - mantissaBits)) / (1 << mantissaBits);
    return low + (high - low) * share;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        // Braces guarantee that x is drawn before y, which keeps the sequence the same everywhere.
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

// SplitMix64: neighbouring seeds give unrelated first draws, which generated ground relies on.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace vorlis
