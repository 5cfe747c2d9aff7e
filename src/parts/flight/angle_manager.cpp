/*
 * Compares and folds angles in degrees, taking care of the jump between 360 and 0.
 */
#include "parts/flight/angle_manager.h"

#include "engine/math/scalar.h"

namespace vorlis {

float AngleManager::CalculateNewDegree(float baseAngle, float offsetAngle) {
    const float degree = baseAngle - offsetAngle;
    if (degree < 0) return degree + 360;
    return degree >= 360 ? degree - 360 : degree;
}

float AngleManager::NormalizeAngle(float angle, float xScale) {
    // So 120 becomes 60, 200 becomes -20 and 300 becomes -60.
    const float folded = angle > 270 ? angle - 360 : angle > 90 ? 180 - angle : angle;
    return xScale < 0 ? -folded : folded;
}

float AngleManager::CalculateAngleDifference(float angleA, float angleB) {
    const float difference = WrapDegrees(angleA - angleB);
    // For 350 and 10 the wrapped difference is 340, so the answer is 20.
    return difference > 180 ? 360 - difference : difference;
}

bool AngleManager::IsAngleGreaterThanAngle(float angleBase, float angle) {
    angleBase = WrapDegrees(angleBase);
    angle = WrapDegrees(angle);
    // The second case covers the jump at 0: 10 against 350 differs by 340, which puts 10 ahead by
    // 20.
    return angleBase >= angle ? angleBase - angle < 180 : angle - angleBase >= 180;
}

}  // namespace vorlis
