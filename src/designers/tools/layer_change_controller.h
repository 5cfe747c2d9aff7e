#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace vorlis {

class SelectDetailController;
class SpawnDetailEditorController;

/// Restacks the parts of a window, which stand at z = 0, -1, -2 and so on from the back to the front.
class LayerChangeModel {
public:
    using Transforms = std::span<Transform* const>;

    /// Selected neighbours move together and keep their order. A part that stands outside the stack is reported and
    /// thrown as `std::out_of_range`, and then nothing has moved.
    static void MoveTransformsUp(Transforms allTransforms, Transforms selectedTransforms);
    static void MoveTransformsDown(Transforms allTransforms, Transforms selectedTransforms);

    /// Closes the gaps and keeps the order. Of two parts at one depth, the later in the list goes behind, which is
    /// where a part that an undo brings back had been.
    static void NormalizePositions(Transforms allTransforms);

private:
    static void MoveTransforms(Transforms allTransforms, Transforms selectedTransforms, int direction);
    static void MoveElements(std::vector<Transform*>& slots, std::vector<bool> moving, int direction);
    static void SwapElements(std::vector<Transform*>& slots, std::ptrdiff_t index1, std::ptrdiff_t index2);
    static void SetNewTransforms(Transforms slots);
};

/// The buttons that raise and lower the selected parts in the drawing order.
class LayerChangeController : public Component {
public:
    SelectDetailController* selectDetailController = nullptr;
    SpawnDetailEditorController* spawnDetailEditorController = nullptr;

    void MoveTransformsUp() const;
    void MoveTransformsDown() const;
    void NormalizePositions() const;

private:
    std::vector<Transform*> SelectedTransforms() const;
};

}  // namespace vorlis
