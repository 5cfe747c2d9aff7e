#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace vorlis {

class OldDetail;

/// A window's list of layers: a row for each part, whose place sets the part's depth. The first is the farthest.
class OldLayerDetailSystem : public Component {
public:
    Object* perentAllObj = nullptr;  ///< holds the parts
    Object* perentItemUI = nullptr;  ///< holds the rows
    ObjectTemplate itemUiTemplate;   ///< with an `OldItemLayerActive`; child 0 shows the icon

    /// The depth for the part of the next row.
    float TotalLayer() const { return totalLayer; }

    /// Both rebuild the list and deal the depths out anew: in the order of the present depths, or of the children.
    void UpdateUiBasedOnZPosition();
    void UpdateUiLayersListAll();
    void DestriyAllUiItem();
    void AddItem(Object& objDetail, const std::string& nameDetail);
    /// Gives every part the depth of its row's place.
    void UpdateObjLayer() const;

private:
    struct Layer {
        Ref<Transform> detailObj;
        Object* itemUi;
    };

    void Rebuild(const std::vector<OldDetail*>& details);
    Object& InstantiateItemUi(const std::string& nameDetail);

    float totalLayer = 0;
    std::vector<Layer> layers;
};

/// A row of that list, which can be dragged up and down it.
class OldItemLayerActive : public Widget {
public:
    static constexpr float stepHeight = 70;  ///< pixels of drag for one place

    const OldLayerDetailSystem* layerDetailSystem = nullptr;

    void TapDrag();
    void TapUp();

private:
    void OnDrag(const Pointer& /*pointer*/) override { TapDrag(); }
    void OnRelease() override { TapUp(); }
    bool KeepsDrag() const override { return true; }

    float firstPosY = 0;  ///< where the present step began; 0 while idle
};

/// Destroys the children of a list's content, and scrolls the list back to its start.
void ClearOldList(Object& content);

}  // namespace vorlis
