#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"
#include "engine/scene/transform.h"

namespace vorlis {

class Material;
class OldDetailDescriptionSystem;
class OldLayerDetailSystem;
class OldSelectLockToggle;

/// The selection of one window of the earlier editor, which one finger drags about.
class OldSelectionItemMovementSystem : public Behaviour {
public:
    /// These three are optional.
    OldLayerDetailSystem* layerDetailSystem = nullptr;
    OldDetailDescriptionSystem* detailDescriptionSystem = nullptr;
    const OldSelectLockToggle* selectLockToggle = nullptr;
    std::shared_ptr<Material> SelectMaterial;  ///< drawn over a selected part

    /// The parts that still exist, in the order they were selected.
    std::vector<Transform*> SelectedItems() const;

    void Select(Transform& trans);
    /// These two empty the selection but leave the highlights on; the second also refreshes the description.
    void ClearSelectDetail() { selectedItems.clear(); }
    void UnSelectAllButNotTexture();
    /// Deselects all, unless a mode or the interface has a claim on the release.
    void FonePlaneButtonUp();

    void AddMaterial(const Object& obj) const;
    void RemoveMaterials() const;

    /// Destroys the selected parts, one in each frame.
    void DestroyObjs() { StartRoutine(DestroyObjsRoutine()); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsLocked() const;
    void SetOffsetForItems(Point2 worldTouchPosition);
    Routine DestroyObjsRoutine();

    std::vector<Ref<Transform>> selectedItems;
    std::vector<Point2> offset;  ///< of each part from the finger, during a drag
};

/// Selects its part when that is pressed, or touched by the selection area.
class OldSelectedDetail : public Component, public IPointerListener {
public:
    OldSelectionItemMovementSystem* selectionItemMovementSystem = nullptr;  ///< by default the one above the part

private:
    void OnCreate() override;
    void OnPointerPress() override;
};

}  // namespace vorlis
