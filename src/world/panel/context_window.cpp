#include "world/panel/context_window.h"

#include <algorithm>

#include "core/input/input_controller.h"
#include "core/localization/localization_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "world/panel/window_action.h"

namespace vorlis {
namespace {

const WindowAction* ActionsFor(const Object& tapped) {
    const WindowAction* inherited = tapped.Parent() ? tapped.Parent()->Get<WindowAction>() : nullptr;
    return inherited ? inherited : tapped.Get<WindowAction>();
}

/// Where the top left corner of a panel of `size` goes, for a panel that hangs down and to the right of `corner`: it
/// turns to the other side of the corner where the screen ends, and is pushed back onto the screen if still cut off.
Point2 BesideOnScreen(Point2 corner, Vector2 size, const Rect& screen) {
    if (corner.x + size.x > screen.max.x) corner.x -= size.x;
    if (corner.y - size.y < screen.min.y) corner.y += size.y;
    // A panel larger than the screen keeps its top left corner on it.
    corner.x = std::max<double>(std::min<double>(corner.x, screen.max.x - size.x), screen.min.x);
    corner.y = std::min<double>(std::max<double>(corner.y, screen.min.y + size.y), screen.max.y);
    return corner;
}

}  // namespace

void ActiveWindowUiElementController::SpawnWindow(const WindowAction& windowAction, Transform& target) {
    panelObj->SetActive(true);
    curentTarget = target;
    for (const WindowActionItem& item : windowAction.GetWindowActionItems()) {
        Object& button = panelObj->AddChild(item.lableLocalizationKey, buttonItemTemplate);
        button.Require<Button>().clicked.Connect(item.action);
        button.Child(0).Require<Text>().SetText(Localize(item.lableLocalizationKey));
        buttonItemObjs.push_back(&button);
    }
    windowActive = true;
}

void ActiveWindowUiElementController::DestroyWindow() {
    windowActive = false;
    panelObj->SetActive(false);
    for (Object* button : std::exchange(buttonItemObjs, {})) button->Destroy();
}

void ActiveWindowUiElementController::OnFirstFrame() {
    panelObj = &perentSpawnWindow->AddChild("Context window", perentPanelTemplate);
    panelObj->SetActive(false);
    panelRectTransform = &RectOf(*panelObj);
}

void ActiveWindowUiElementController::OnLateFrame() {
    if (!windowActive || !curentTarget) return;
    Transform& panel = panelRectTransform->GetTransform();
    // The world position of an object on a screen canvas is in pixels.
    panel.SetXY(mainCamera->WorldToScreen(curentTarget->XY()));
    panel.SetLocalXY(
        BesideOnScreen(Point2(panel.LocalPosition()), panelRectTransform->Size(), RectOf(*perentSpawnWindow).Area()));
}

void ActionWindowCallObserver::SendRay() {
    if (std::exchange(activeWindow, false)) {
        activeWindowUiElementController->DestroyWindow();
        return;
    }
    // A tap on a button is not one on whatever lies behind it.
    if (pressedOnInterface) return;
    const Point2 point = mainCamera->ScreenToWorld(input->GetInputPosition());
    for (const Collider* hit : GetScene().System<PhysicsWorld>().CollidersAt(point)) {
        if (IsLayerInIgnoreLayers(hit->GetObject().Layer())) return;
        if (const WindowAction* windowAction = ActionsFor(hit->GetObject())) {
            activeWindowUiElementController->SpawnWindow(*windowAction, hit->GetTransform());
            activeWindow = true;
            return;
        }
    }
}

void ActionWindowCallObserver::OnFrame() {
    if (touch) timer += GetClock().FrameTime();
    if (input->IsTapDown()) {
        touch = true;
        pressedOnInterface = GetScene().System<EventSystem>().IsOverInterface(input->GetInputPosition());
    } else if (touch && input->IsTapUp()) {
        if (timer < timeFastClick) SendRay();
        touch = false;
        timer = 0;
    }
}

}  // namespace vorlis
