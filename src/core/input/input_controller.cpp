/*
 * Answers the questions of the controller interface straight from the engine's input and keeps no
 * state, so two calls in one frame read the same source. Held, pressed and released come from the
 * primary button for mouse and touch alike. Only position, zoom and pointer count differ: the
 * mouse uses its wheel, while touch works on the list of fingers, which may be empty.
 */
#include "core/input/input_controller.h"

#include <cstddef>

#include "engine/input/input.h"

namespace vorlis {
namespace {

constexpr float zoomPerScroll = 2;
constexpr float zoomPerPinchPixel = 0.006f;

}  // namespace

bool PrimaryButtonInputController::IsDragging() const {
    return GetInput().IsPrimaryHeld();
}

bool PrimaryButtonInputController::IsTapDown() const {
    return GetInput().WasPrimaryPressed();
}

bool PrimaryButtonInputController::IsTapUp() const {
    return GetInput().WasPrimaryReleased();
}

Vector2 MouseInputController::GetInputPosition() const {
    return GetInput().PointerPosition();
}

bool MouseInputController::IsZooming() const {
    return GetInput().Scroll() != 0;
}

float MouseInputController::ZoomValue() const {
    return zoomPerScroll * GetInput().Scroll();
}

Vector2 TouchInputController::GetInputPosition() const {
    const auto touches = GetInput().Touches();
    return touches.empty() ? Vector2() : touches.front().position;
}

// Last frame's gap between the fingers is rebuilt by taking this frame's movement back out.
// Fingers now 200 pixels apart that each moved 5 outwards were 190 apart, so the step is 10 *
// 0.006 = 0.06; fingers closing in give a negative step.
float TouchInputController::ZoomValue() const {
    const auto touches = GetInput().Touches();
    if (touches.size() < 2) return 0;
    const Vector2 apart = touches[1].position - touches[0].position;
    const Vector2 apartBefore = apart - (touches[1].delta - touches[0].delta);
    return (glm::length(apart) - glm::length(apartBefore)) * zoomPerPinchPixel;
}

int TouchInputController::GetInputCount() const {
    return static_cast<int>(GetInput().Touches().size());
}

Vector2 TouchInputController::GetInputPositionById(int id) const {
    const auto touches = GetInput().Touches();
    // A negative id becomes a huge index here and so takes the same fallback as one past the end.
    const auto index = static_cast<std::size_t>(id);
    return index < touches.size() ? touches[index].position : GetInputPosition();
}

Vector2 TouchInputController::GetZoomMidlePointPosition() const {
    const auto touches = GetInput().Touches();
    return touches.size() < 2 ? Vector2() : (touches[0].position + touches[1].position) / 2.0f;
}

}  // namespace vorlis
