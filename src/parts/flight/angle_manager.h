#pragma once

namespace vorlis {

/// Sums on angles in degrees.
struct AngleManager {
    /// `baseAngle` less `offsetAngle`, brought one turn back towards [0, 360).
    static float CalculateNewDegree(float baseAngle, float offsetAngle);

    /// Folds an angle of [0, 360) into [-90, 90], the slope of its line; negated for a mirrored `xScale`.
    static float NormalizeAngle(float angle, float xScale);

    /// The shorter way round, from 0 to 180.
    static float CalculateAngleDifference(float angleA, float angleB);

    /// Whether `angleBase` lies less than half a turn counter-clockwise of `angle`.
    static bool IsAngleGreaterThanAngle(float angleBase, float angle);
};

}  // namespace vorlis
