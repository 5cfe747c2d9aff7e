#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;
class IInputController;
class RectTransform;
class WindowAction;

/// The context window: a small panel of buttons that stays beside an object of the world.
class ActiveWindowUiElementController : public Behaviour {
public:
    Object* perentSpawnWindow = nullptr;  ///< on a screen canvas
    ObjectTemplate perentPanelTemplate;
    ObjectTemplate buttonItemTemplate;  ///< a `Button` whose first child is its label

    void SpawnWindow(const WindowAction& windowAction, Transform& target);
    void DestroyWindow();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Injected<Camera> mainCamera{*this};

    Object* panelObj = nullptr;
    RectTransform* panelRectTransform = nullptr;
    std::vector<Object*> buttonItemObjs;
    bool windowActive = false;
    Ref<Transform> curentTarget;
};

/// Opens the context window of what a quick tap on the world lands on; the next quick tap anywhere closes it.
class ActionWindowCallObserver : public Behaviour {
public:
    float timeFastClick = 0;  ///< seconds; a press this long is no longer a quick tap
    ActiveWindowUiElementController* activeWindowUiElementController = nullptr;
    LayerMask ignoreLayers;  ///< a collider on one of these shields what lies behind it

    void SendRay();
    bool IsLayerInIgnoreLayers(int layer) const { return ignoreLayers.Contains(layer); }

private:
    void OnFrame() override;

    Injected<IInputController> input{*this};
    Injected<Camera> mainCamera{*this};

    bool touch = false;
    float timer = 0;
    bool activeWindow = false;
    bool pressedOnInterface = false;  ///< the press began on the interface
};

}  // namespace vorlis
