#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Object;

/// Where a local space lies in the world.
struct Pose {
    Point3 origin;
    glm::dmat3 basis{1};
    Quaternion rotation;
    Vector3 scale{1};  ///< the product of the scales from the top down

    Point3 ToWorld(const Point3& local) const { return origin + basis * local; }
    Point2 ToWorld(const Point2& local) const {
        return Point2(origin) + Point2(basis[0]) * local.x + Point2(basis[1]) * local.y;
    }
    Point2 ToWorld(Vector2 local) const { return ToWorld(Point2(local)); }

    /// A space scaled to nothing has no inside: every point maps to its origin.
    Point3 ToLocal(const Point3& world) const;
    Point2 ToLocal(const Point2& world) const;
};

/// An object's position, rotation and scale. Angles are degrees counter-clockwise, and smaller z is nearer the camera.
/// A value that is not finite is ignored. The setters that take two coordinates keep z.
class Transform : public Referable {
public:
    explicit Transform(Object& object) : object(object) {}

    Object& GetObject() const { return object; }

    const Point3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    float LocalAngle() const { return localRotation.Angle(); }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Point3& position);
    void SetLocalXY(const Point2& position) { SetLocalPosition({position, localPosition.z}); }
    void SetLocalZ(double z) { SetLocalPosition({Point2(localPosition), z}); }
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalAngle(double degrees) { SetLocalRotation(Quaternion::AboutZ(degrees)); }
    void SetLocalScale(const Vector3& scale);

    const Pose& WorldPose() const {
        if (stale) Refresh();
        return worldPose;
    }
    const Point3& Position() const { return WorldPose().origin; }
    Point2 XY() const { return Point2(Position()); }
    /// Under a mirrored parent a child's own turn counts negated.
    const Quaternion& Rotation() const { return WorldPose().rotation; }
    /// The turn about z, within [0, 360).
    float Angle() const { return Rotation().Angle(); }
    /// These follow the world rotation alone and are not mirrored.
    Vector2 Right() const { return Vector2(Rotation() * Point3(1, 0, 0)); }
    Vector2 Up() const { return Vector2(Rotation() * Point3(0, 1, 0)); }
    void SetPosition(const Point3& position);
    void SetXY(const Point2& position);
    void SetRotation(const Quaternion& rotation);
    void SetAngle(double degrees) { SetRotation(Quaternion::AboutZ(degrees)); }

    /// Turns about an axis of its own space.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation * Quaternion::Euler(eulerDegrees)); }
    /// Swings round a point of the world, about z.
    void RotateAround(const Point2& pivot, double degrees);

    /// Changes whenever the world pose may have, so that what is derived from it can be cached.
    std::uint32_t WorldVersion() const {
        if (stale) Refresh();
        return worldVersion;
    }

    /// The world pose to draw at: what moved in the last physics step is blended between that step's start and end.
    const Pose& DrawPose() const;

private:
    friend class Object;
    friend class Scene;

    const Transform* Parent() const;
    const Pose& ParentPose() const;
    Point3 LocalPositionAt(const Point2& world) const;
    Quaternion LocalRotationAt(const Quaternion& world) const;
    void Refresh() const;
    void Place(const Point3& position, const Quaternion& rotation);
    void KeepWorldPose(const Pose& pose);
    /// Marks this and all below it as stale.
    void Invalidate();
    void ForgetStep();

    Object& object;
    Point3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};

    mutable Pose worldPose;
    mutable std::uint32_t worldVersion = 0;
    mutable bool stale = true;

    bool movedInStep = false;
    Point3 positionBeforeStep;
    Quaternion rotationBeforeStep;
    mutable Pose drawPose;
    mutable std::uint64_t drawFrame = 0;
    mutable std::uint32_t drawVersion = 0;
    mutable bool drawnBlended = false;
};

}  // namespace vorlis
