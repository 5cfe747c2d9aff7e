/*
 * Connects four toggles to the input modes of the earlier editor. Three modes live in one run-wide
 * Modes value, so static functions can answer for them without a toggle at hand, while the
 * selection lock keeps its status in its own object. UpdateStatus and UpdateSnapToGridBool copy
 * the toggle into the mode, and OnFirstFrame sets the starting state.
 */
#include "legacy/input/old_mode_toggles.h"

#include "engine/math/scalar.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"

namespace vorlis {
namespace {

constexpr const char* snapKey = "SnapToGridController";

struct Modes {
    bool polygonPoints = false;
    bool selectArea = false;
    bool snapToGrid = false;
};

}  // namespace

bool OldPolygonPointMoveToggle::Status() {
    return RunState<Modes>().polygonPoints;
}

void OldPolygonPointMoveToggle::UpdateStatus() const {
    RunState<Modes>().polygonPoints = toggle->IsOn();
}

void OldPolygonPointMoveToggle::OnFirstFrame() {
    toggle->SetOn(false);
    // The mode may have been left on in an earlier scene.
    UpdateStatus();
}

bool OldSelectAreaToggle::SelectAreaToggle() {
    return RunState<Modes>().selectArea;
}

void OldSelectAreaToggle::UpdateStatus() const {
    RunState<Modes>().selectArea = toggle->IsOn();
    // The area is made in OnFirstFrame, so a change before that only sets the mode.
    if (!obj) return;
    obj->SetActive(toggle->IsOn());
    // Only x and y follow the camera; the depth set in OnFirstFrame stays.
    obj->GetTransform().SetXY(Camera::Main(GetScene())->GetTransform().XY());
}

void OldSelectAreaToggle::OnFirstFrame() {
    obj = GetScene().AddObject("Selection area", selectAreaprefb);
    obj->GetTransform().SetLocalZ(Camera::Main(GetScene())->GetTransform().Position().z + 1);
    UpdateStatus();
}

void OldSelectLockToggle::UpdateStatus() {
    status = toggle->IsOn();
}

void OldSelectLockToggle::OnFirstFrame() {
    toggle->SetOn(false);
}

bool OldSnapToGridToggle::SnapToGridBool() {
    return RunState<Modes>().snapToGrid;
}

Point2 OldSnapToGridToggle::Snapped(Point2 point) {
    if (!SnapToGridBool()) return point;
    // With a grid of 0.1, an x of 0.27 becomes 2.7 steps, rounds to 3 and comes back as 0.3.
    return Point2(RoundHalfEven(point.x / gridSize), RoundHalfEven(point.y / gridSize)) * gridSize;
}

void OldSnapToGridToggle::UpdateSnapToGridBool() const {
    RunState<Modes>().snapToGrid = toggle->IsOn();
    GetPreferences().SetInt(snapKey, toggle->IsOn() ? 1 : 0);
}

void OldSnapToGridToggle::OnFirstFrame() {
    // A stored value other than 1 counts as off.
    RunState<Modes>().snapToGrid = GetPreferences().GetInt(snapKey) == 1;
    // The mode already holds the stored value, so the toggle only has to be brought in line with
    // it.
    toggle->SetOnSilently(SnapToGridBool());
}

}  // namespace vorlis
