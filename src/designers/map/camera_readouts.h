#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;
class RectTransform;
class SelectDetailController;
class Text;

/// Tells where on the map the view is, and how large it or the selected part is.
class CameraPositionDisplayController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    Text* text = nullptr;

    void UpdateStatus() const;

private:
    Injected<Camera> mainCamera{*this};
};

/// Keeps a frame in the middle of the view.
class CameraSizeFrameMoveController : public Component {
public:
    RectTransform* rectTransform = nullptr;

    void UpdatePos() const;

private:
    Injected<Camera> mainCamera{*this};
};

}  // namespace vorlis
