#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vorlis {

/// Directions, sizes, offsets and screen positions. All vectors start as zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

/// Places in the world. Maps are so wide that a float cannot tell neighbouring centimetres apart at their edges.
using Point2 = glm::dvec2;
using Point3 = glm::dvec3;

template <glm::length_t Length, class T>
bool IsFinite(const glm::vec<Length, T>& vector) {
    for (glm::length_t i = 0; i < Length; ++i) {
        if (!std::isfinite(vector[i])) return false;
    }
    return true;
}

template <glm::length_t Length, class T>
T SquaredLength(const glm::vec<Length, T>& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <glm::length_t Length, class T>
glm::vec<Length, T> Normalized(const glm::vec<Length, T>& vector) {
    const T length = glm::length(vector);
    return length > T(1e-5) ? vector / length : glm::vec<Length, T>(0);
}

/// Positive when `b` lies counter-clockwise of `a`.
template <class T>
T Cross(const glm::vec<2, T>& a, const glm::vec<2, T>& b) {
    return a.x * b.y - a.y * b.x;
}

/// `vector` turned counter-clockwise.
inline Vector2 Rotated(Vector2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// Degrees counter-clockwise from +x, from -180 to 180.
inline float AngleOf(Vector2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

}  // namespace vorlis
