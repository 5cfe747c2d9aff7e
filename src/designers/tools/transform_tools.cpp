/*
 * Turns, sizes and mirrors sets of parts by writing straight to their transforms, with no state
 * kept between calls. The smooth tools and the mirror work about the mean position of the whole
 * set, in which parts that refuse the change still count. Sizing first settles the scale, through
 * rounding and the sign check, and then moves the part to match.
 */
#include "designers/tools/transform_tools.h"

#include "engine/math/scalar.h"
#include "engine/scene/clock.h"
#include "parts/base/detail.h"

namespace vorlis {
namespace {

constexpr float turnStep = 5;  ///< degrees
constexpr float tenths = 10;

/// The wanted scale, but for the axes on which it would vanish or turn over.
Vector3 KeepSigns(Vector3 wanted, Vector3 before) {
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // Zero, subnormal, infinite and NaN values fail isnormal, so they fall back to the old
        // value, as does a changed sign. Each axis is judged alone: a wanted (0, 2, -1) over (0.3,
        // 1, 1) gives (0.3, 2, 1).
        if (!std::isnormal(wanted[axis]) || (wanted[axis] > 0) != (before[axis] > 0)) wanted[axis] = before[axis];
    }
    return wanted;
}

double Growth(float before, float after) {
    // An axis without size has no ratio, so it counts as unchanged and the part keeps its distance
    // from the centre there.
    return before == 0 ? 1 : static_cast<double>(after) / before;
}

}  // namespace

Point2 CalculateCenterPosition(std::span<Transform* const> transforms) {
    Point2 sum;
    for (const Transform* transform : transforms) sum += transform->XY();
    return transforms.empty() ? sum : sum / static_cast<double>(transforms.size());
}

void ToolRotateModel::SmoothRotate(std::span<const DetailItemInEditor> items, float rotationSpeed, int direction) {
    // The frame time makes the speed independent of the frame rate: 10 degrees a second over 0.02
    // seconds is 0.2 degrees.
    const float degrees = rotationSpeed * GetClock().FrameTime() * static_cast<float>(direction);
    Point2 centre = CalculateCenterPosition(TransformsOf(items));
    for (const DetailItemInEditor& item : items) {
        if (!item.detail->CanChangeRotation()) continue;
        const Point2 before = item.transform->XY();
        item.transform->RotateAround(centre, degrees);
        // A part's move shifts the mean by its share of the set, so the centre follows the
        // positions without a new sum. In a set of 4, a part that moves by 0.4 shifts it by 0.1.
        centre += (item.transform->XY() - before) / static_cast<double>(items.size());
    }
}

void ToolRotateModel::StepwiseRotate(std::span<const DetailItemInEditor> items, int direction) {
    for (const DetailItemInEditor& item : items) {
        if (!item.detail->CanChangeRotation()) continue;
        // The angle is first rounded to the nearest step, and then one step is added. From 12
        // degrees, 2.4 rounds to 2, so +1 leads to 15 and -1 to 5.
        const float steps = RoundHalfEven(item.transform->Angle() / turnStep) + static_cast<float>(direction);
        item.transform->SetAngle(steps * turnStep);
    }
}

void ToolChangeSizeModel::SmoothSize(std::span<const DetailItemInEditor> items, float percentChange,
                                     RoundingType roundingType) {
    const Point2 centre = CalculateCenterPosition(TransformsOf(items));
    // A long frame with a strong shrink can take this below zero: -10 over 0.2 seconds gives -1.
    // KeepSigns then leaves the scale as it was.
    const float factor = 1 + percentChange * GetClock().FrameTime();
    for (const DetailItemInEditor& item : items) {
        if (!item.detail->CanChangeScale()) continue;
        Transform& transform = *item.transform;
        const Vector3 before = transform.LocalScale();
        transform.SetLocalScale(KeepSigns(ApplyRounding(factor * before, roundingType), before));
        item.detail->NowIChangeScale();

        // Read back from the transform, not taken from the factor, so that the distance grows by
        // what rounding and KeepSigns left. If the scale goes from 1 to 1.5, a part 2 from the
        // centre ends up 3 from it.
        const Vector3 after = transform.LocalScale();
        const Point2 growth(Growth(before.x, after.x), Growth(before.y, after.y));
        transform.SetXY(centre + growth * (transform.XY() - centre));
    }
}

Vector3 ToolChangeSizeModel::ApplyRounding(Vector3 vector, RoundingType roundingType) {
    if (roundingType == RoundingType::None) return vector;
    const float steps = roundingType == RoundingType::ToDecimal ? tenths : 1;
    // To tenths, 1.26 becomes 12.6, then 13, then 1.3; to integers it becomes 1. A scale of 0.3
    // would become 0 as an integer, which the caller's KeepSigns turns back into 0.3.
    for (int axis = 0; axis < Vector3::length(); ++axis) vector[axis] = RoundHalfEven(vector[axis] * steps) / steps;
    return vector;
}

void ToolChangeFlipModel::ChangeFlip(std::span<const DetailItemInEditor> items, bool isX) {
    const int axis = isX ? 0 : 1;
    const Point2 centre = CalculateCenterPosition(TransformsOf(items));
    for (const DetailItemInEditor& item : items) {
        if (!item.detail->CanChangeFlip()) continue;
        Vector3 scale = item.transform->LocalScale();
        Point3 position = item.transform->LocalPosition();
        scale[axis] = -scale[axis];
        // Puts the part as far beyond the centre as it was before it: with the centre at 3, a
        // position of 5 becomes 1. The negated scale mirrors the part itself.
        position[axis] = 2 * centre[axis] - position[axis];
        item.transform->SetLocalScale(scale);
        item.transform->SetLocalPosition(position);
    }
}

}  // namespace vorlis
