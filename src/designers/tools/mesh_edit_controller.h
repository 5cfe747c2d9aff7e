#pragma once

#include <optional>

#include "designers/tools/mesh_edit_model.h"
#include "designers/tools/move_detail_model.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class BackUpController;
class CenterOffMassController;
class MoveDetailController;
class TotalMassController;

/// The mode of a designer window in which a drag moves the points of a polygon instead of whole parts.
class MeshEditController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    MoveDetailController* moveDetailController = nullptr;
    const IToggle* uiToggleGrid = nullptr;
    const IToggle* uiToggleEditMeshMode = nullptr;
    ObjectTemplate templateObjMovePoint;  ///< has a collider
    BackUpController* backUpController = nullptr;
    float gridSize = 0.05f;
    CenterOffMassController* centerOffMassController = nullptr;  ///< optional
    TotalMassController* totalMassController = nullptr;          ///< optional

    void Init();
    /// For when the mode was switched.
    void UpdateStatusForEdit() const;
    /// Once a frame.
    void UpdatePointsMove();
    /// For when a polygon has gained or lost a point.
    void UpdateAfterVertexEdit();

    /// What keeps handles and markers the same size on the screen at every zoom.
    float SizeFactor() const;

private:
    void UpdateAfterEdit();
    void RefreshReadouts() const;

    Injected<IInputController> inputController{*this};
    Injected<Camera> mainCamera{*this};
    Injected<TouchOnUI> touchOnUI{*this};
    Injected<FonePlaneButton> fonePlaneButton{*this};
    std::optional<MoveDetailModel> moveDetailModel;
    std::optional<MeshEditModel> meshEdtiModel;
    bool previousEditState = false;
};

}  // namespace vorlis
