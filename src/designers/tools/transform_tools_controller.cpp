/*
 * Applies the held turn and size buttons to the selected parts each time UpdateMove runs. A press
 * fills in a HeldButton, whose direction keeps the tool going, and the release clears it and
 * reports the edit. With the grid off, each call does a smooth step; with it on, one press does
 * one step.
 */
#include "designers/tools/transform_tools_controller.h"

#include <utility>

#include "core/widgets/toggle_adapters.h"
#include "designers/window/select_detail_controller.h"

namespace vorlis {
namespace {

constexpr float rotationSpeed = 10;  ///< degrees a second
constexpr float gridSizeRate = 10;   ///< a step on the grid is one frame at this fraction a second

}  // namespace

void TransformToolsController::UpdateMove() {
    if (rotateButton.direction != 0) Rotate();
    if (sizeButton.direction != 0) Size();
}

void TransformToolsController::Flip(bool x) {
    ToolChangeFlipModel::ChangeFlip(selectDetailController->GetOnlySelectedDetailItemInEditor(), x);
    edited.Emit();
}

void TransformToolsController::Rotate() {
    const auto selected = selectDetailController->GetOnlySelectedDetailItemInEditor();
    if (!toggleGrid->GetStatus()) {
        ToolRotateModel::SmoothRotate(selected, rotationSpeed, rotateButton.direction);
    } else if (!std::exchange(rotateButton.oneClick, true)) {
        ToolRotateModel::StepwiseRotate(selected, rotateButton.direction);
    }
}

void TransformToolsController::Size() {
    const auto selected = selectDetailController->GetOnlySelectedDetailItemInEditor();
    const auto sizeDirection = static_cast<float>(sizeButton.direction);
    if (!toggleGrid->GetStatus()) {
        ToolChangeSizeModel::SmoothSize(selected, stepSize * sizeDirection, RoundingType::None);
    } else if (!std::exchange(sizeButton.oneClick, true)) {
        ToolChangeSizeModel::SmoothSize(selected, gridSizeRate * sizeDirection, roundingTypeIfGrid);
    }
}

void TransformToolsController::LetGo(HeldButton& button) {
    // Cleared first, so that UpdateMove does nothing more for this button. The parts then bring
    // themselves up to date before edited is sent, so its listeners meet them in their finished
    // state.
    button = {};
    for (auto* part : selectDetailController->SelectedAs<INeedUpdateAfterToolsEdit>()) part->UpdateAfterEdit();
    edited.Emit();
}

}  // namespace vorlis
