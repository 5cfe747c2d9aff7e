#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"

namespace vorlis {

/// The axes along which a handle moves.
enum class DirectionPointMoveArrow { X, Y, XY };

/// A handle: dragging its collider moves an object.
class OldMoveItemController : public Behaviour, public IPointerListener {
public:
    Object* bodyMoveObj = nullptr;  ///< what moves; by default the handle itself
    DirectionPointMoveArrow directionPointMoveArrow = DirectionPointMoveArrow::XY;

private:
    void OnPointerPress() override;
    void OnPointerRelease() override;
    void OnFrame() override;

    /// In every frame of a drag, after the move.
    virtual void WhenIMove() {}

    bool move = false;
    std::optional<Point2> offset;  ///< of the object from the finger
};

}  // namespace vorlis
