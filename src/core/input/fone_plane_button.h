#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"
#include "engine/scene/signal.h"

namespace vorlis {

/// The plane behind everything, which turns presses on empty space into events. It sits beside a collider.
class FonePlaneButton : public Behaviour, public IPointerListener {
public:
    float timeLongPress = 1;  ///< seconds

    Signal<> OnClick;       ///< at the press
    Signal<> OnQuickClick;  ///< at the release of a tap
    Signal<> OnLongClick;   ///< at the release of anything longer
    Signal<> OnLongPress;   ///< after `timeLongPress` held still; never while `OnLongClick` has subscribers

    /// Once a frame.
    void UpdateStatus();

    bool IsPressed() const { return statusTouchButton; }
    void SetStatus(bool newStatus) { statusTouchButton = newStatus; }

private:
    void OnPointerPress() override;
    void OnPointerRelease() override;

    Routine WaitForLongPress();
    double SecondsHeld() const;

    bool statusTouchButton = false;
    bool longClickTriggered = false;
    double clickTime = 0;
    Vector2 pressStartPosition;
    RoutineHandle longPressRoutine;
};

}  // namespace vorlis
