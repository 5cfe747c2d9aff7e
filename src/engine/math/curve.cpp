#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace vorlis {
namespace {

template <class Key>
struct Segment {
    const Key& from;
    const Key& to;
    float share;  ///< how far the time lies from one to the other
};

/// The two keys around `time`; the same end key twice when it lies outside them.
template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {keys.front(), keys.front(), 0};
    if (next == keys.end()) return {keys.back(), keys.back(), 0};
    const Key& previous = *(next - 1);
    return {previous, *next, InverseLerp(previous.time, next->time, time)};
}

}  // namespace

Curve Curve::Linear(std::initializer_list<Vector2> points) {
    Curve curve;
    for (const Vector2 point : points) {
        Key key{point.x, point.y};
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Key& previous = curve.keys.back();
            previous.outSlope = key.inSlope = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vector2> points) {
    Curve curve = Linear(points);
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Key& key = curve.keys[i];
        // The harmonic mean of the two slopes is never steep enough to carry the line past a neighbour.
        const float product = key.inSlope * key.outSlope;
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to, t] = SegmentAt(keys, time);
    const float span = to.time - from.time;
    const float bend = span * t * (1 - t) * (from.outSlope * (1 - t) - to.inSlope * t);
    return Lerp(from.value, to.value, SmoothStep(t)) + bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const auto [from, to, t] = SegmentAt(keys, time);
    return Lerp(from.color, to.color, t);
}

}  // namespace vorlis
