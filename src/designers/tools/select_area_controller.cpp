/*
 * Shows a selection rectangle after a long press and stretches it until the button is released.
 * StartSelectArea shows the object, blocks camera and part movement and resets the model;
 * UpdateMoveArea then feeds the model each step and undoes the blocks at the end. Init must run
 * first, since it connects the press and builds the model.
 */
#include "designers/tools/select_area_controller.h"

#include "core/camera/designer_camera_controller.h"
#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "designers/tools/move_detail_controller.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace vorlis {
namespace {

/// The rectangle begins this far up and to the right of the finger, so that it is seen at once.
constexpr double startOffset = 0.5;
constexpr float borderPixels = 2;
constexpr float fillOpacity = 0.2f;

}  // namespace

void SelectAreaModel::Reset() {
    // Even without a size it touches whatever lies where it stands.
    selectObj.SetXY(mainCamera.ScreenToWorld(inputController.GetInputPosition()));
    selectObj.SetLocalScale({0, 0, 0});
    // Update picks the new start the next time it runs, so a corner from an earlier rectangle is
    // not used again.
    startPos.reset();
}

void SelectAreaModel::Update() {
    const Point2 pointer = mainCamera.ScreenToWorld(inputController.GetInputPosition());
    // The start is fixed even before the pointer drags. With the pointer at (3, 2) it is (3.5,
    // 2.5).
    if (!startPos) startPos = pointer + startOffset;
    if (!inputController.IsDragging()) return;
    // The object is a unit square about its centre, so it goes midway between the corners and
    // takes their distance as its scale. From a start of (3.5, 2.5) to a pointer at (1.5, 0.5),
    // the centre is (2.5, 1.5) and the scale 2 by 2. The absolute value allows a drag in any
    // direction.
    selectObj.SetXY((*startPos + pointer) / 2.0);
    selectObj.SetLocalScale({Vector2(glm::abs(pointer - *startPos)), 1});
}

void SelectAreaController::Init() {
    fonePlaneButtonDesigner->OnLongPress.Connect(*this, [this] {
        if (IsRunning()) StartSelectArea();
    });
    selectAreaModel.emplace(AreaTransObj->GetTransform(), *mainCamera, *inputController);
}

void SelectAreaController::StartSelectArea() {
    // Saved only while the area is hidden. A second start during a selection would otherwise save
    // the block set below, and parts would stay blocked after release.
    if (!AreaTransObj->IsActive()) wasMoveBlocked = moveDetailController->GetBlockMoveStatus();
    AreaTransObj->SetActive(true);
    designerCameraController->SetBlockMoveCamera(true);
    moveDetailController->SetBlockMoveStatus(true);
    selectAreaModel->Reset();
}

void SelectAreaController::UpdateMoveArea() {
    if (!AreaTransObj->IsActive()) return;
    // The release is checked before the UI, so letting go over a widget still ends the selection.
    // While the pointer is over the UI, the rectangle just keeps its size.
    if (!fonePlaneButtonDesigner->IsPressed()) {
        AreaTransObj->SetActive(false);
        designerCameraController->SetBlockMoveCamera(false);
        moveDetailController->SetBlockMoveStatus(wasMoveBlocked);
    } else if (!touchOnUI->UIStatus()) {
        selectAreaModel->Update();
    }
}

void SelectAreaRenderer::Draw(DrawList& list) {
    // Only the position goes into the list's transform. The scale goes into the corners instead,
    // so it cannot stretch the border; at 100 pixels per unit the border is 0.02 units wide.
    list.SetTransform(GetTransform().XY());
    const Vector2 half = Vector2(GetTransform().LocalScale()) / 2.0f;
    list.Box({-half, half}, {.color = color.WithAlpha(fillOpacity),
                             .borderWidth = borderPixels / list.PixelsPerUnit(),
                             .borderColor = color});
}

}  // namespace vorlis
