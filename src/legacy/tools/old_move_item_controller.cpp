/*
 * Drags an object by its handle. Between press and release, each frame with a touch moves the
 * object to follow the finger, and then lets a derived class react.
 */
#include "legacy/tools/old_move_item_controller.h"

#include "legacy/input/old_mode_toggles.h"
#include "legacy/input/old_pointer.h"

namespace vorlis {

void OldMoveItemController::OnPointerPress() {
    move = true;
    if (!bodyMoveObj) bodyMoveObj = &GetObject();
}

void OldMoveItemController::OnPointerRelease() {
    move = false;
    offset.reset();
}

void OldMoveItemController::OnFrame() {
    const std::optional<Point2> point = move ? FirstTouchInWorld(GetScene()) : std::nullopt;
    if (!point) return;

    Transform& body = bodyMoveObj->GetTransform();
    // Taken once in a drag, so the object does not jump to the finger. With the object at x = 5
    // and the finger at 4 it is 1, and a finger at 6 then asks for 7 before snapping.
    if (!offset) offset = body.XY() - *point;
    Point2 goal = OldSnapToGridToggle::Snapped(*point + *offset);
    // The fixed axis is restored after snapping, so it keeps its exact value even off the grid.
    if (directionPointMoveArrow == DirectionPointMoveArrow::X) goal.y = body.XY().y;
    if (directionPointMoveArrow == DirectionPointMoveArrow::Y) goal.x = body.XY().x;
    body.SetXY(goal);
    WhenIMove();
}

}  // namespace vorlis
