#include "world/panel/context_window.h"

#include "core/input/input_controller.h"
#include "core/localization/localization_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "world/panel/window_action.h"

namespace vorlis {
namespace {

const WindowAction* ActionsFor(const Object& tapped) {
    const WindowAction* inherited = tapped.Parent() ? tapped.Parent()->Get<WindowAction>() : nullptr;
    return inherited ? inherited : tapped.Get<WindowAction>();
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
    // The world position of an object on a screen canvas is in pixels.
    panelRectTransform->GetTransform().SetXY(mainCamera->WorldToScreen(curentTarget->XY()));
}

void ActionWindowCallObserver::SendRay() {
    if (std::exchange(activeWindow, false)) {
        activeWindowUiElementController->DestroyWindow();
        return;
    }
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
    } else if (touch && input->IsTapUp()) {
        if (timer < timeFastClick) SendRay();
        touch = false;
        timer = 0;
    }
}

}  // namespace vorlis
