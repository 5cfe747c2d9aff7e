/*
 * Moves parts or bare transforms so that each keeps the distance from the pointer that it had when
 * it was gripped. Every step first asks for the pointer in world space, then records the offsets
 * if their number does not fit the things carried, and then places each thing at pointer plus
 * offset. The offsets are shared by all the overloads and go by index, so the order of the things
 * has to stay the same during a drag.
 */
#include "designers/tools/move_detail_model.h"

#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "core/widgets/toggle_adapters.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "parts/base/detail.h"

namespace vorlis {
namespace {

/// The steps are counted as a float, the grid's own precision, so that 0.125 is exactly halfway on a grid of 0.05.
double Snap(double value, float gridSize) {
    // With a grid of 0.05, 0.125 is 2.5 steps, and the half goes to the even 2, giving 0.1. In the
    // same way 0.175 is 3.5 steps and gives 0.2.
    return RoundHalfEven(static_cast<float>(value / gridSize)) * static_cast<double>(gridSize);
}

// Puts the part's own DefPos back on each axis along which it may not move; Block fixes both. It
// works on the target after snapping, so a fixed coordinate is not pulled onto the grid.
Point2 KeepToAxes(ICanChangeTransform& part, Point2 target) {
    const MoveAxis axis = part.CanChangeMove();
    if (axis == MoveAxis::Y || axis == MoveAxis::Block) target.x = part.DefPosX();
    if (axis == MoveAxis::X || axis == MoveAxis::Block) target.y = part.DefPosY();
    return target;
}

}  // namespace

MoveDetailModel::MoveDetailModel(const IInputController& inputController, const Camera& mainCamera,
                                 const TouchOnUI& touchOnUI, const FonePlaneButton& fonePlaneButtonDesigner,
                                 const IToggle& toggleGrid, float gridSize)
    : inputController(inputController),
      mainCamera(mainCamera),
      touchOnUI(touchOnUI),
      fonePlaneButtonDesigner(fonePlaneButtonDesigner),
      toggleGrid(toggleGrid),
      gridSize(gridSize) {}

bool MoveDetailModel::MoveDetails(std::span<const DetailItemInEditor> items) {
    // Asked first, so that the offsets of a drag that was blocked midway do not carry over into the next.
    const std::optional<Point2> pointer = FollowPointer();
    if (!pointer || items.empty() || blockMove) return false;

    // The list is empty on the first frame of a drag, so the grip is recorded there. If the number
    // of parts changes midway, all offsets are taken again from where the parts are now.
    if (offset.size() != items.size()) SetOffsetForItems(TransformsOf(items), *pointer);
    for (std::size_t index = 0; index < items.size(); ++index) {
        Detail& part = *items[index].detail;
        // A locked part is skipped but keeps its place in the offsets, so the indices of the
        // others still fit.
        if (!part.MoveBlock()) part.GetTransform().SetXY(KeepToAxes(part, Target(index, *pointer)));
    }
    return true;
}

bool MoveDetailModel::MoveDetails(Transform* transform) {
    // A null transform becomes an empty span. Carry then returns false, but it has still followed
    // the pointer, so offsets are dropped when no drag is on.
    return Carry({&transform, transform ? 1u : 0u});
}

bool MoveDetailModel::MoveDetails(std::span<Transform* const> transforms) {
    return !blockMove && Carry(transforms);
}

std::optional<Point2> MoveDetailModel::FollowPointer() {
    // A pointer over the UI or a press on the plane button ends the grip like a release does. When
    // the drag goes on, the offsets are taken afresh and nothing jumps.
    if (inputController.IsDragging() && !touchOnUI.UIStatus() && !fonePlaneButtonDesigner.IsPressed()) {
        return mainCamera.ScreenToWorld(inputController.GetInputPosition());
    }
    offset.clear();
    return std::nullopt;
}

void MoveDetailModel::SetOffsetForItems(std::span<Transform* const> transforms, Point2 pointer) {
    offset.clear();
    for (const Transform* transform : transforms) SetOffsetForItem(*transform, pointer);
}

void MoveDetailModel::SetOffsetForItem(const Transform& transform, Point2 pointer) {
    offset.push_back(transform.XY() - pointer);
}

Point2 MoveDetailModel::Target(std::size_t index, Point2 pointer) const {
    // The sum is snapped, not the pointer, so a thing lands on the grid wherever it was gripped.
    // With a grid of 0.05, an offset of 0.12 and the pointer at 1.04, the target 1.16 becomes
    // 1.15.
    const Point2 target = pointer + offset.at(index);
    return toggleGrid.GetStatus() ? Point2(Snap(target.x, gridSize), Snap(target.y, gridSize)) : target;
}

bool MoveDetailModel::Carry(std::span<Transform* const> transforms) {
    const std::optional<Point2> pointer = FollowPointer();
    if (!pointer || transforms.empty()) return false;
    if (offset.size() != transforms.size()) SetOffsetForItems(transforms, *pointer);
    for (std::size_t index = 0; index < transforms.size(); ++index) transforms[index]->SetXY(Target(index, *pointer));
    return true;
}

}  // namespace vorlis
