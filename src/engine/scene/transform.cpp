/*
 * Turns local position, rotation and scale into world poses, computed only when read. Position and
 * rotation setters end in Place, which notes where a physics step began and marks the subtree
 * stale; the next read composes the pose from the parent's, refreshing stale ancestors first. A
 * fresh transform therefore has a fresh parent, which lets Invalidate stop at one that is stale
 * already. DrawPose keeps a cache of its own, because a blended pose changes from frame to frame
 * while the world pose stands still.
 */
#include "engine/scene/transform.h"

#include <glm/matrix.hpp>

#include "engine/scene/clock.h"
#include "engine/scene/scene.h"

namespace vorlis {
namespace {

const Pose worldSpace;

// The basis carries the full mapping, while rotation and scale are tracked beside it and cannot be
// read back from it. An unturned parent at x 10 with scale 2 puts a child at local x 3 at 16.
Pose Compose(const Pose& parent, const Point3& position, const Quaternion& rotation, const Vector3& scale) {
    Pose pose{parent.ToWorld(position), parent.basis, parent.rotation, parent.scale * scale};
    if (rotation != Quaternion()) {
        pose.basis *= rotation.Matrix();
        pose.rotation = parent.rotation * rotation.Mirrored(parent.scale);
    }
    // Scaling the columns last makes a point get scaled first and turned afterwards.
    for (int axis = 0; axis < 3; ++axis) pose.basis[axis] *= scale[axis];
    return pose;
}

}  // namespace

Point3 Pose::ToLocal(const Point3& world) const {
    const Point3 local = glm::inverse(basis) * (world - origin);
    // A scale of 0 on z alone leaves no inverse, yet x and y can still be solved, so only z falls
    // to 0.
    return IsFinite(local) ? local : Point3(ToLocal(Point2(world)), 0);
}

Point2 Pose::ToLocal(const Point2& world) const {
    const Point2 offset = world - Point2(origin);
    const Point2 right(basis[0]);
    const Point2 up(basis[1]);
    // Cramer's rule: with right (2, 0), up (0, 4) and offset (6, 8) this is (24, 16) / 8, or (3,
    // 2). Parallel axes divide by 0, which the next line catches.
    const Point2 local = Point2(Cross(offset, up), Cross(right, offset)) / Cross(right, up);
    return IsFinite(local) ? local : Point2();
}

void Transform::SetLocalPosition(const Point3& position) {
    Place(position, localRotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    Place(localPosition, rotation);
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale == localScale || !IsFinite(scale)) return;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(const Point3& position) {
    // Checked before the conversion, because ToLocal turns a result that is not finite into 0 and
    // Place would then accept it.
    if (IsFinite(position)) SetLocalPosition(ParentPose().ToLocal(position));
}

void Transform::SetXY(const Point2& position) {
    if (IsFinite(position)) SetLocalPosition(LocalPositionAt(position));
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(LocalRotationAt(rotation));
}

void Transform::RotateAround(const Point2& pivot, double degrees) {
    const Quaternion turn = Quaternion::AboutZ(degrees);
    const Point2 position = pivot + Point2(turn * Point3(XY() - pivot, 0));
    Place(LocalPositionAt(position), LocalRotationAt(turn * Rotation()));
}

const Pose& Transform::DrawPose() const {
    const Clock& clock = GetClock();
    // The frame count renews the blend, and the version catches a move made since the pose was
    // last drawn in this frame.
    if (drawFrame != clock.FrameCount() || drawVersion != WorldVersion()) {
        drawFrame = clock.FrameCount();
        drawVersion = WorldVersion();
        const Transform* parent = Parent();
        const Pose& parentPose = parent ? parent->DrawPose() : worldSpace;
        // The parent's `drawnBlended` is current only because its DrawPose has just run. A child
        // that did not move itself must still follow a blended parent.
        drawnBlended = movedInStep || (parent && parent->drawnBlended);
        if (movedInStep) {
            const float blend = clock.StepBlend();
            drawPose = Compose(parentPose, glm::mix(positionBeforeStep, localPosition, static_cast<double>(blend)),
                               Quaternion::Slerp(rotationBeforeStep, localRotation, blend), localScale);
        } else if (drawnBlended) {
            drawPose = Compose(parentPose, localPosition, localRotation, localScale);
        }
    }
    return drawnBlended ? drawPose : WorldPose();
}

const Transform* Transform::Parent() const {
    const Object* parent = object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

const Pose& Transform::ParentPose() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldPose() : worldSpace;
}

Point3 Transform::LocalPositionAt(const Point2& world) const {
    const Pose& parent = ParentPose();
    // A tilted parent's z axis also shifts x and y, so the share that the kept z contributes is
    // taken off first.
    return {parent.ToLocal(world - Point2(parent.basis[2]) * localPosition.z), localPosition.z};
}

Quaternion Transform::LocalRotationAt(const Quaternion& world) const {
    const Pose& parent = ParentPose();
    return (parent.rotation.Inverse() * world).Mirrored(parent.scale);
}

void Transform::Refresh() const {
    worldPose = Compose(ParentPose(), localPosition, localRotation, localScale);
    ++worldVersion;
    stale = false;
}

void Transform::Place(const Point3& position, const Quaternion& rotation) {
    const bool moves = position != localPosition;
    const bool turns = rotation != localRotation;
    if ((!moves && !turns) || !IsFinite(position) || !rotation.IsFinite()) return;

    if (!GetClock().InPhysicsStep()) {
        // Set between steps, it is drawn where it was put.
        if (moves) positionBeforeStep = position;
        // Only the part that was set loses its blend: a turn between steps leaves a movement from
        // the last step still blending.
        if (turns) rotationBeforeStep = rotation;
    } else if (!movedInStep) {
        // Only the first change within a step saves the start; later ones must not overwrite it,
        // nor list this transform twice.
        movedInStep = true;
        positionBeforeStep = localPosition;
        rotationBeforeStep = localRotation;
        object.GetScene().movedInStep.emplace_back(this);
    }
    localPosition = position;
    localRotation = rotation;
    Invalidate();
}

void Transform::KeepWorldPose(const Pose& pose) {
    const Pose& parent = ParentPose();
    localPosition = parent.ToLocal(pose.origin);
    localRotation = LocalRotationAt(pose.rotation);
    // Dividing by a parent scale of 0 gives no usable result, and the old local scale then stays.
    if (const Vector3 scale = pose.scale / parent.scale; IsFinite(scale)) localScale = scale;
}

void Transform::Invalidate() {
    if (stale) return;
    stale = true;
    for (const auto& child : object.Children()) child->GetTransform().Invalidate();
}

void Transform::ForgetStep() {
    movedInStep = false;
}

}  // namespace vorlis
