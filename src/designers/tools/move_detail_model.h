#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "nodes/graph/detail_item_in_editor.h"

namespace vorlis {

class Camera;
class FonePlaneButton;
class IInputController;
class IToggle;
class TouchOnUI;

/// Carries things along with the pointer, freely or on a grid. Each `MoveDetails` is one frame of a drag, and says
/// whether there is one.
class MoveDetailModel {
public:
    /// All of these must outlive the model.
    MoveDetailModel(const IInputController& inputController, const Camera& mainCamera, const TouchOnUI& touchOnUI,
                    const FonePlaneButton& fonePlaneButtonDesigner, const IToggle& toggleGrid, float gridSize);

    /// Parts keep to their axes, and locked ones stay.
    bool MoveDetails(std::span<const DetailItemInEditor> items);
    /// One handle, or none. It moves even while parts are blocked.
    bool MoveDetails(Transform* transform);
    bool MoveDetails(std::span<Transform* const> transforms);

    void SetBlockMoveStatus(bool value) { blockMove = value; }
    bool IsBlocked() const { return blockMove; }

private:
    /// Where the pointer is, while it drags. Otherwise the offsets are forgotten.
    std::optional<Point2> FollowPointer();
    void SetOffsetForItems(std::span<Transform* const> transforms, Point2 pointer);
    void SetOffsetForItem(const Transform& transform, Point2 pointer);
    Point2 Target(std::size_t index, Point2 pointer) const;
    bool Carry(std::span<Transform* const> transforms);

    const IInputController& inputController;
    const Camera& mainCamera;
    const TouchOnUI& touchOnUI;
    const FonePlaneButton& fonePlaneButtonDesigner;
    const IToggle& toggleGrid;
    float gridSize;
    std::vector<Point2> offset;  ///< from the pointer to each thing carried
    bool blockMove = false;
};

}  // namespace vorlis
