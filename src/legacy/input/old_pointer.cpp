/*
 * Shares the state of the pointer across the run: the press and release signals of the background
 * planes, and whether the first touch is over the interface. OldTouchOnUI refreshes that flag in
 * its frame, and UIStatus reads what the last refresh left. FirstTouchInWorld stands apart and
 * reads the input afresh at each call.
 */
#include "legacy/input/old_pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"

namespace vorlis {
namespace {

struct PointerState {
    Signal<> pressed;
    Signal<> released;
    bool overInterface = false;
};

}  // namespace

Signal<>& OldFonePlaneButton::Pressed() {
    return RunState<PointerState>().pressed;
}

Signal<>& OldFonePlaneButton::Released() {
    return RunState<PointerState>().released;
}

bool OldTouchOnUI::UIStatus() {
    return RunState<PointerState>().overInterface;
}

void OldTouchOnUI::OnFrame() {
    const std::span<const Touch> touches = GetInput().Touches();
    // A lifted finger may just have closed the list or dialog that it was on.
    if (touches.empty() || touches.front().ended) return;
    RunState<PointerState>().overInterface = GetScene().System<EventSystem>().IsOverInterface(touches.front().position);
}

std::optional<Point2> FirstTouchInWorld(Scene& scene) {
    const std::span<const Touch> touches = GetInput().Touches();
    // Without a touch the camera is not even looked up, so one test below covers both a missing
    // touch and a missing camera.
    const Camera* mainCamera = touches.empty() ? nullptr : Camera::Main(scene);
    if (!mainCamera) return std::nullopt;
    return mainCamera->ScreenToWorld(touches.front().position);
}

}  // namespace vorlis
