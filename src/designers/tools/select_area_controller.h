#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace vorlis {

class Camera;
class DesignerCameraController;
class FonePlaneButton;
class IInputController;
class MoveDetailController;
class TouchOnUI;

/// Stretches a unit square between where an area selection began and the pointer.
class SelectAreaModel {
public:
    SelectAreaModel(Transform& selectObj, const Camera& mainCamera, const IInputController& inputController)
        : selectObj(selectObj), mainCamera(mainCamera), inputController(inputController) {}

    void Reset();
    void Update();

private:
    Transform& selectObj;
    const Camera& mainCamera;
    const IInputController& inputController;
    std::optional<Point2> startPos;
};

/// Turns a long press on the background into a rectangle. The parts that it touches select themselves.
class SelectAreaController : public Component {
public:
    static constexpr std::string_view areaTag = "SelectArea";

    Object* AreaTransObj = nullptr;  ///< a unit square with a trigger collider and `areaTag`, hidden until needed
    MoveDetailController* moveDetailController = nullptr;

    void Init();
    void StartSelectArea();
    void UpdateMoveArea();

private:
    Injected<IInputController> inputController{*this};
    Injected<FonePlaneButton> fonePlaneButtonDesigner{*this};
    Injected<TouchOnUI> touchOnUI{*this};
    Injected<DesignerCameraController> designerCameraController{*this};
    Injected<Camera> mainCamera{*this};
    std::optional<SelectAreaModel> selectAreaModel;
    bool wasMoveBlocked = false;  ///< by point editing, which goes on after the rectangle has gone
};

/// Draws its object's unit square with a border that is equally thin however far the square is stretched.
class SelectAreaRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;
};

}  // namespace vorlis
