/*
 * Builds, combines and reads back turns held as quaternions of doubles, with angles given and
 * returned in degrees. Turns about z alone have a path of their own: AboutZ leaves x and y at
 * exactly 0, and EulerAngles looks for that to return a plain z. Other turns are read back from
 * the rotation matrix.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

namespace vorlis {

Quaternion Quaternion::Euler(Vector3 degrees) {
    if (degrees.x == 0 && degrees.y == 0) return AboutZ(degrees.z);
    return AboutAxis({0, 1, 0}, degrees.y) * AboutAxis({1, 0, 0}, degrees.x) * AboutZ(degrees.z);
}

Quaternion Quaternion::AboutZ(double degrees) {
    const double half = glm::radians(degrees) / 2;
    return Quaternion({std::cos(half), 0, 0, std::sin(half)});
}

Quaternion Quaternion::AboutAxis(Vector3 axis, double degrees) {
    const Point3 unit = Normalized(Point3(axis));
    return unit == Point3() ? Quaternion() : Quaternion(glm::angleAxis(glm::radians(degrees), unit));
}

Quaternion Quaternion::Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return Quaternion(glm::normalize(glm::slerp(from.value, to.value, static_cast<double>(Clamp01(t)))));
}

Vector3 Quaternion::EulerAngles() const {
    const auto degrees = [](double radians) {
        constexpr double roundingNoise = 1e-12;
        // Rounding leftovers read as exactly 0 instead of a tiny angle such as 5e-12 degrees.
        return std::abs(radians) < roundingNoise ? 0 : WrapDegrees(glm::degrees(radians));
    };
    if (value.x == 0 && value.y == 0) return {0, 0, degrees(2 * std::atan2(value.z, value.w))};

    const glm::dmat3 m = Matrix();
    // Rounding can push the sine just past 1, where asin would give not-a-number.
    const double sineX = Clamp(-m[2][1], -1.0, 1.0);
    // A quarter turn about x lines the other two axes up, so all of their turn is given to y.
    constexpr double quarterTurn = 1 - 1e-12;
    if (std::abs(sineX) > quarterTurn) return {degrees(std::asin(sineX)), degrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {degrees(std::asin(sineX)), degrees(std::atan2(m[2][0], m[2][2])), degrees(std::atan2(m[0][1], m[1][1]))};
}

float Quaternion::Angle() const {
    return EulerAngles().z;
}

Quaternion Quaternion::Inverse() const {
    // The conjugate undoes a turn only while the quaternion has unit length.
    return Quaternion(glm::conjugate(value));
}

Quaternion Quaternion::Mirrored(Vector3 scale) const {
    const Point3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
    // A component changes sign when exactly one of the other two axes is flipped. With only x
    // flipped, y and z are negated, so 30 degrees about z become -30.
    return Quaternion({value.w, value.x * sign.y * sign.z, value.y * sign.x * sign.z, value.z * sign.x * sign.y});
}

glm::dmat3 Quaternion::Matrix() const {
    return glm::mat3_cast(value);
}

bool Quaternion::IsFinite() const {
    // One infinite or not-a-number component spoils the sum, and opposite infinities add up to
    // not-a-number.
    return std::isfinite(value.w + value.x + value.y + value.z);
}

Quaternion operator*(const Quaternion& first, const Quaternion& second) {
    return Quaternion(first.value * second.value);
}

Point3 operator*(const Quaternion& rotation, const Point3& vector) {
    return rotation.value * vector;
}

}  // namespace vorlis
