/*
 * Edits the selected parts: copies, turns, mirrors and resizes them. Turning goes on from frame to
 * frame while one of the two rotate flags is set, and its speed builds up for as long as the
 * multiplier is raised. Releasing a button resets that multiplier. The other tools do their whole
 * work in one call, and mirroring and turning treat the selection as one group around a common
 * centre.
 */
#include "legacy/tools/old_tools_edit_system.h"

#include <cmath>

#include "designers/tools/transform_tools.h"
#include "engine/scene/clock.h"
#include "legacy/parts/old_detail.h"
#include "legacy/window/old_layer_detail_system.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {
namespace {

constexpr double copyOffset = 0.2;
constexpr float turnSpeed = 5;          ///< degrees a second
constexpr float turnAcceleration = 25;  ///< multiples of that speed a second
constexpr float sizeStep = 0.1f;

/// A mirrored side has a negative scale, and grows away from zero like the other.
void Grow(Transform& transform, float step) {
    // The sign bit picks the direction for each axis: with a step of 0.1 a scale of -1 becomes
    // -1.1, and with -0.1 it becomes -0.9. The z scale is left alone.
    Vector3 scale = transform.LocalScale();
    scale.x += std::signbit(scale.x) ? -step : step;
    scale.y += std::signbit(scale.y) ? -step : step;
    transform.SetLocalScale(scale);
}

}  // namespace

void OldToolsEditSystem::ButtonDuplicateDetails() const {
    // This is a copy of the list, since the selection is cleared below and refilled with the new
    // parts while the loop still goes through the old ones.
    const std::vector<Transform*> sources = selectionItemMovementSystem->SelectedItems();
    if (sources.empty()) return;
    selectionItemMovementSystem->RemoveMaterials();
    selectionItemMovementSystem->UnSelectAllButNotTexture();

    for (const Transform* source : sources) {
        const auto& original = source->GetObject().Require<OldDetail>();
        OldDetail* copy = original.Duplicate(*perentSpawnDetail);
        if (!copy) continue;
        copy->SetTransparency(original.GetTransparency());
        // The copy lies 0.2 aside on both axes, so it does not hide the original, and its depth
        // comes from the layer system instead of the source.
        copy->GetTransform().SetLocalPosition(
            {Point2(source->LocalPosition()) + copyOffset, layerDetailSystem->TotalLayer()});
        layerDetailSystem->AddItem(copy->GetObject(), copy->Name);
        selectionItemMovementSystem->Select(copy->GetTransform());
    }
    layerDetailSystem->UpdateObjLayer();
}

// Takes the flag by reference, so it serves either button.
void OldToolsEditSystem::Release(bool& button) {
    button = false;
    speedMultyply = 1;
}

void OldToolsEditSystem::ButtonSpeedMultyply() {
    // Grows with time, so it has to be called in each frame of a hold. One second after a reset
    // the factor is 1 + 25 = 26, which turns the parts at 26 * 5 = 130 degrees a second.
    speedMultyply += GetClock().FrameTime() * turnAcceleration;
}

void OldToolsEditSystem::OnFrame() {
    // Equal flags mean that neither button is held or that both are, and nothing turns in either
    // case.
    if (buttonRotateLeft == buttonRotateRight) return;
    const std::vector<Transform*> selected = selectionItemMovementSystem->SelectedItems();
    RotateObjectsDeltaTime(selected, CalculateCenterPosition(selected),
                           speedMultyply * (buttonRotateLeft ? -turnSpeed : turnSpeed));
}

void OldToolsEditSystem::ButtonFlipHorizontal() const {
    FlipObjects(selectionItemMovementSystem->SelectedItems(), true, false);
}

void OldToolsEditSystem::ButtonFlipVertical() const {
    FlipObjects(selectionItemMovementSystem->SelectedItems(), false, true);
}

void OldToolsEditSystem::ButtonSizePlus() const {
    for (Transform* part : selectionItemMovementSystem->SelectedItems()) Grow(*part, sizeStep);
}

void OldToolsEditSystem::ButtonSizeMinus() const {
    for (Transform* part : selectionItemMovementSystem->SelectedItems()) {
        // Stops before the x scale could reach zero and change sign: 0.25 shrinks to 0.15 and then
        // 0.05, and stays there.
        if (std::abs(part->LocalScale().x) > sizeStep) Grow(*part, -sizeStep);
    }
}

void OldToolsEditSystem::RotateObjectsDeltaTime(Transforms transforms, Point2 centerPosition, float rotationSpeed) {
    for (Transform* transform : transforms) {
        // The frame time makes the turn independent of the frame rate. The speed is negated, so
        // the left button's -5 gives a positive angle.
        transform->RotateAround(centerPosition, -rotationSpeed * GetClock().FrameTime());
    }
}

void OldToolsEditSystem::FlipObjects(Transforms transforms, bool flipHorizontal, bool flipVertical) {
    // The centre is fixed before the first part moves, so all of them mirror about the same point.
    const Point2 centre = CalculateCenterPosition(transforms);
    const Vector2 mirror(flipHorizontal ? -1 : 1, flipVertical ? -1 : 1);
    for (Transform* transform : transforms) {
        // With the centre at x = 3, a part at 5 goes to 3 + 2 * -1 = 1. An axis that is not
        // flipped has a factor of 1 and keeps its position and scale.
        transform->SetLocalXY(centre + (Point2(transform->LocalPosition()) - centre) * Point2(mirror));
        transform->SetLocalScale(transform->LocalScale() * Vector3(mirror, 1));
    }
}

}  // namespace vorlis
