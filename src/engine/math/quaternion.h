#pragma once

#include <glm/ext/quaternion_double.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/vector.h"

namespace vorlis {

/// A turn in space. Euler angles are degrees, applied about z, then x, then y.
class Quaternion {
public:
    Quaternion() = default;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AboutZ(double degrees);
    static Quaternion AboutAxis(Vector3 axis, double degrees);
    /// Takes the shorter way round; `t` is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

    /// Each angle within [0, 360). A turn about z alone reads back as (0, 0, z).
    Vector3 EulerAngles() const;
    /// The z of `EulerAngles`.
    float Angle() const;
    Quaternion Inverse() const;
    /// This turn as seen in a space whose axes are flipped where `scale` is negative.
    Quaternion Mirrored(Vector3 scale) const;
    glm::dmat3 Matrix() const;
    bool IsFinite() const;

    /// Turns by `second`, then by `first`.
    friend Quaternion operator*(const Quaternion& first, const Quaternion& second);
    friend Point3 operator*(const Quaternion& rotation, const Point3& vector);
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return a.value == b.value; }

private:
    explicit Quaternion(const glm::dquat& value) : value(value) {}

    glm::dquat value{1, 0, 0, 0};
};

}  // namespace vorlis
