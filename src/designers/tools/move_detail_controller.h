#pragma once

#include <optional>

#include "designers/tools/move_detail_model.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class BackUpController;
class SelectDetailController;

/// Drags a window's in-hand set, and takes a snapshot when it is put down.
class MoveDetailController : public Component {
public:
    SelectDetailController* selectDetailController = nullptr;
    BackUpController* backUpController = nullptr;
    const IToggle* gridToggle = nullptr;
    const IToggle* toggleMove = nullptr;  ///< optional; nothing moves while it is off
    float gridSize = 0.05f;

    void Init();
    void MoveDetails();

    /// Pauses the whole step, a drag under way included.
    void SetMoveBlock(bool value) { moveBlock = value; }
    /// For the tools that have a use of their own for a drag.
    void SetBlockMoveStatus(bool value) { moveDetailModel->SetBlockMoveStatus(value); }
    bool GetBlockMoveStatus() const { return moveDetailModel->IsBlocked(); }
    /// Whether the last step moved parts.
    bool GetMoveStatus() const { return previousMovementState; }

private:
    void MakeBackup(bool currentMovementState);

    Injected<IInputController> inputController{*this};
    Injected<Camera> mainCamera{*this};
    Injected<TouchOnUI> touchOnUI{*this};
    Injected<FonePlaneButton> fonePlaneButton{*this};
    std::optional<MoveDetailModel> moveDetailModel;
    bool previousMovementState = false;
    bool moveBlock = false;
};

}  // namespace vorlis
