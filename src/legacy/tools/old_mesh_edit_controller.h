#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "legacy/tools/old_move_item_controller.h"

namespace vorlis {

/// Puts a handle on every point of a polygon part, and reshapes the part as they move.
class OldMeshEditController : public Behaviour, public IPointerListener {
public:
    static constexpr const char* arrowTag = "MeshEditArrow";

    /// Each child of a handle carries an `OldPoinArrowMoveController`.
    void SetArrowTemplate(ObjectTemplate handle) { arrowTemplate = std::move(handle); }

    void UpdatePolygons() const;
    void UpdateActiveArrows(bool status) const;
    void FalseActiveArrows();

private:
    void OnFirstFrame() override;
    void OnPointerPress() override;

    ObjectTemplate arrowTemplate;
    std::vector<Object*> handles;  ///< one for each point
};

/// One arrow of such a handle.
class OldPoinArrowMoveController : public OldMoveItemController {
public:
    const OldMeshEditController* meshEditController = nullptr;

private:
    void WhenIMove() override { meshEditController->UpdatePolygons(); }
};

}  // namespace vorlis
