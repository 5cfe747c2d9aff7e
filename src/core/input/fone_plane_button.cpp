/*
 * Sorts a press on empty space into a tap, a long click or a long press, by how long it lasts and
 * how far the pointer strays. The press starts a timed routine, the frame update marks a press
 * that has outlasted a tap, and the release stops the routine and picks the closing event. They
 * share `longClickTriggered`, which keeps a press that is already marked from also becoming a long
 * press.
 */
#include "core/input/fone_plane_button.h"

#include "core/game_static_settings.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"

namespace vorlis {
namespace {

constexpr float longPressSlackPixels = 10;

}  // namespace

void FonePlaneButton::UpdateStatus() {
    // With the default wait of 1 s, a press passes 0.15 s long before `WaitForLongPress` wakes, so
    // one subscriber to `OnLongClick` is enough to silence `OnLongPress`.
    if (statusTouchButton && SecondsHeld() > GameStaticSettings::TimeQuickSelect && OnLongClick.HasSubscribers()) {
        longClickTriggered = true;
    }
}

void FonePlaneButton::OnPointerPress() {
    statusTouchButton = true;
    longClickTriggered = false;
    clickTime = GetClock().Now();
    pressStartPosition = GetInput().PointerPosition();
    OnClick.Emit();
    longPressRoutine = StartRoutine(WaitForLongPress());
}

void FonePlaneButton::OnPointerRelease() {
    statusTouchButton = false;
    longPressRoutine.Stop();
    if (SecondsHeld() < GameStaticSettings::TimeQuickSelect) {
        OnQuickClick.Emit();
    } else if (longClickTriggered) {
        OnLongClick.Emit();
    }
}

Routine FonePlaneButton::WaitForLongPress() {
    co_await Seconds(timeLongPress);
    const bool heldStill = glm::distance(GetInput().PointerPosition(), pressStartPosition) < longPressSlackPixels;
    if (statusTouchButton && !longClickTriggered && heldStill) {
        OnLongPress.Emit();
        longClickTriggered = true;
    }
}

double FonePlaneButton::SecondsHeld() const {
    return GetClock().Now() - clickTime;
}

}  // namespace vorlis
