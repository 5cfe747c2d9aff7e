/*
 * Trials of touch and mouse handling. In the two draggers a press only arms the drag; the movement
 * happens in OnFrame, which adds a stored offset to the pointer's world position so that the
 * object does not jump to the pointer.
 */
#include "diagnostics/pointer_probes.h"

#include "core/records/number_text.h"
#include "designers/tools/transform_tools.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {

void TestTouch::OnPointerPress() {
    LogInfo("Touch");
}

void TestMoveArowMovePoint::OnPointerPress() {
    move = true;
    mainCamera = Camera::Main(GetScene());
}

void TestMoveArowMovePoint::OnPointerRelease() {
    move = false;
    offset = {};
}

void TestMoveArowMovePoint::OnFrame() {
    const std::span<const Touch> touches = GetInput().Touches();
    if (!move || touches.empty() || !mainCamera || !bodyMoveObj) return;
    const Point2 finger = mainCamera->ScreenToWorld(touches.front().position);
    Point2 position = bodyMoveObj->XY();
    // A zero offset means that none has been taken since the press, which is why the release
    // clears it.
    if (offset == Point2(0)) offset = position - finger;
    // The enumerators' values, 0 and 1, serve as indices into the point, so the other coordinate
    // stays as it was.
    const int axis = static_cast<int>(directionPointMoveArrow);
    position[axis] = finger[axis] + offset[axis];
    bodyMoveObj->SetXY(position);
}

void TestObjectMover::OnPointerPress() {
    // MouseInWorld converts through the main camera, so dragging that camera would shift the very
    // point it follows.
    if (GetObject().tag == "MainCamera") return;
    offset = GetTransform().XY() - MouseInWorld();
    isDragging = true;
}

void TestObjectMover::OnFrame() {
    if (isDragging) GetTransform().SetXY(MouseInWorld() + offset);
}

Point2 TestObjectMover::MouseInWorld() const {
    const Camera* camera = Camera::Main(GetScene());
    return camera ? camera->ScreenToWorld(GetInput().PointerPosition()) : Point2(0);
}

void TestRotateObjs::OnFrame() {
    if (!selectionItemMovementSystem) return;
    const std::vector<Transform*> objectsToRotate = selectionItemMovementSystem->SelectedItems();
    // The centre is worked out once, before anything turns, so that all the items go round the
    // same point.
    const Point2 centerPosition = CalculateCenterPosition(objectsToRotate);
    for (Transform* item : objectsToRotate) item->RotateAround(centerPosition, rotationSpeed * GetClock().FrameTime());
}

void TestCustomWorldSlider::OnFrame() {
    endPosY = startPosY + lineHeight;
    Camera* camera = IsDragging() ? Camera::Main(GetScene()) : nullptr;
    if (!camera || !MovePointTrans) return;
    Init(mouse, *camera);
    UpdateSlider();
    LogInfo("Fill Amount: " + FormatNumber(GetValue()));
}

}  // namespace vorlis
