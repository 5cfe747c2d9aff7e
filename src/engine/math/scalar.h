#pragma once

#include <cmath>
#include <limits>

namespace vorlis {

/// Unlike `std::clamp`, this is defined for every input: not-a-number gives `low`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value > high ? high : value >= low ? value : low;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Goes from `from` to `to` as `t` goes from 0 to 1, and no further.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` has come from `from` towards `to`, from 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases `t`, clamped to 0..1, in and out.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// `current` after a step of at most `maxStep` towards `target`.
constexpr float MoveTowards(float current, float target, float maxStep) {
    if (target - current > maxStep) return current + maxStep;
    if (current - target > maxStep) return current - maxStep;
    return target;
}

/// The nearest whole number; halves go to the even neighbour.
template <class T>
T RoundHalfEven(T value) {
    return std::nearbyint(value);
}

/// Drops the fraction, stopping at the ends of the range; not-a-number gives 0.
inline int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

/// The same angle within [0, 360).
inline float WrapDegrees(double degrees) {
    const auto wrapped = static_cast<float>(degrees - 360 * std::floor(degrees / 360));
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

}  // namespace vorlis
