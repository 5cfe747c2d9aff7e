#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "legacy/tools/old_move_item_controller.h"

namespace vorlis {

class OldPoinArrowMoveController;

/// Puts a handle on every point of a polygon part, and reshapes the part as they move.
class OldMeshEditController : public Behaviour, public IPointerListener {
public:
    static constexpr const char* arrowTag = "MeshEditArrow";

    /// Children 0, 1 and 2 of a handle each carry an `OldPoinArrowMoveController`.
    void SetArrowTemplate(ObjectTemplate handle) { arrowTemplate = std::move(handle); }

    void UpdatePolygons() const;
    void UpdateActiveArrows(bool status) const;
    void FalseActiveArrows();

private:
    /// The handle of one point.
    struct PoinArrowMoveControllerItem {
        std::array<OldPoinArrowMoveController*, 3> poinArrowMoveControllers{};
        Transform* poinArrowMoveControllerTransfotm = nullptr;
        Object* poinArrowMoveControllerObj = nullptr;
    };

    void OnFirstFrame() override;
    void OnPointerPress() override;

    PoinArrowMoveControllerItem SpawnHandle(Point2 point) const;

    ObjectTemplate arrowTemplate;
    std::vector<PoinArrowMoveControllerItem> poinArrowMoveControllerItem;  ///< one for each point
};

/// One arrow of such a handle.
class OldPoinArrowMoveController : public OldMoveItemController {
public:
    const OldMeshEditController* meshEditController = nullptr;

private:
    void WhenIMove() override { meshEditController->UpdatePolygons(); }
};

}  // namespace vorlis
