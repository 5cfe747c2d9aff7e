/*
 * Plain records that carry colours and vectors between the engine's math types and stored text.
 * Each converts from its engine type, converts back through a getter, and lists its components in
 * `Fields`, which serves both reading and writing. They have no base class, as nothing is derived
 * from them.
 */
#pragma once

#include "core/records/record.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vorlis {

/// A colour inside a stored record.
struct ColorSerializable {
    // A default colour is opaque white, whereas the vectors below start at zero.
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    ColorSerializable() = default;
    ColorSerializable(Color color) : R(color.r), G(color.g), B(color.b), A(color.a) {}
    // Explicit, so that an arbitrary four-part vector does not turn into a colour unnoticed.
    explicit ColorSerializable(Vector4 vector) : R(vector.x), G(vector.y), B(vector.z), A(vector.w) {}

    Color GetColor() const { return {R, G, B, A}; }
    // Compares the floats exactly, without a tolerance; a NaN component makes a colour unequal
    // even to itself.
    bool operator==(const ColorSerializable&) const = default;

    // The quoted names are the keys in stored text, so renaming one cuts it off from files already
    // written.
    void Fields(FieldVisitor& visit) {
        visit("R", R);
        visit("G", G);
        visit("B", B);
        visit("A", A);
    }
};

/// A point in the plane inside a stored record.
struct Vector2Serializable {
    float X = 0;
    float Y = 0;

    Vector2Serializable() = default;
    Vector2Serializable(float x, float y) : X(x), Y(y) {}
    Vector2Serializable(Vector2 vector) : X(vector.x), Y(vector.y) {}

    Vector2 GetVector2() const { return {X, Y}; }
    bool operator==(const Vector2Serializable&) const = default;

    void Fields(FieldVisitor& visit) {
        visit("X", X);
        visit("Y", Y);
    }
};

/// A position, a scale or three angles inside a stored record.
struct Vector3Serializable {
    float X = 0;
    float Y = 0;
    float Z = 0;

    Vector3Serializable() = default;
    Vector3Serializable(float x, float y, float z) : X(x), Y(y), Z(z) {}
    Vector3Serializable(Vector3 vector) : X(vector.x), Y(vector.y), Z(vector.z) {}
    // Z keeps its default of 0, so (3, 4) becomes (3, 4, 0).
    explicit Vector3Serializable(Vector2 vector) : X(vector.x), Y(vector.y) {}

    // Drops Z; going on to a `Vector3Serializable` from the result does not bring it back.
    Vector2 GetVector2() const { return {X, Y}; }
    Vector3 GetVector3() const { return {X, Y, Z}; }
    bool operator==(const Vector3Serializable&) const = default;

    void Fields(FieldVisitor& visit) {
        visit("X", X);
        visit("Y", Y);
        visit("Z", Z);
    }
};

}  // namespace vorlis
