#pragma once

#include <vector>

#include "designers/window/select_detail_model.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"
#include "engine/scene/signal.h"
#include "parts/base/detail.h"

namespace vorlis {

class BackUpController;
class ChangeNameNodeController;
class Collider;
class FonePlaneButton;
class SelectLayerBlockController;
class TouchOnUI;

/// The selection of a designer window. Every press on a part and every part selected leaves an undo snapshot.
class SelectDetailController : public Component {
public:
    BackUpController* backUpController = nullptr;
    ChangeNameNodeController* changeNameNodeController = nullptr;      ///< optional
    SelectLayerBlockController* selectLayerBlockController = nullptr;  ///< while set, no part can be picked

    /// For every part that joins or leaves, and once for a clearing. Selecting 2,000 parts raises it 2,000 times.
    Signal<> selectionChanged;

    void Init() { selectDetailModel = {}; }
    void InitStart();

    /// A press on a part.
    void SelectLastDetail(const DetailItemInEditor& item);
    /// A tap on a part, which selects or unselects it.
    void SelectDetail(const DetailItemInEditor& item);
    void OnlySelectDetail(const DetailItemInEditor& item);
    /// Takes a part that was just spawned in hand.
    void SelectDetailInLast(const DetailItemInEditor& item);

    void UnselectAll();
    /// `UnselectAll`, unless the pointer is over the interface.
    void UnselectAllUi();
    /// Takes the highlights off and leaves the selection.
    void UnselectAllViewmaterial() const { selectDetailModel.UnselectAllViewmaterial(); }

    /// The in-hand set: what a drag moves and a snapshot covers.
    std::vector<DetailItemInEditor> GetSelectDetailItemInEditor() {
        return selectDetailModel.GetSelectDetailItemInEditor();
    }
    std::vector<DetailItemInEditor> GetOnlySelectedDetailItemInEditor() const { return selectDetailModel.Selected(); }
    int GetSelectedDetailCount() const { return static_cast<int>(selectDetailModel.Selected().size()); }
    std::vector<const IDetailInfo*> GetSelectedDetailDetailInfo() const;

    /// The part that the tools go by; the empty item when nothing is selected.
    DetailItemInEditor FirstSelected() const;

    /// The first selected part, if it has that capability.
    template <class Capability>
    Capability* FirstSelectedAs() const {
        return dynamic_cast<Capability*>(FirstSelected().detail.Get());
    }

    /// The selected parts that have that capability, in selection order.
    template <class Capability>
    std::vector<Capability*> SelectedAs() const {
        std::vector<Capability*> parts;
        for (const DetailItemInEditor& item : selectDetailModel.Selected()) {
            if (auto* part = dynamic_cast<Capability*>(item.detail.Get())) parts.push_back(part);
        }
        return parts;
    }

private:
    Injected<FonePlaneButton> fonePlaneButtonDesigner{*this};
    Injected<TouchOnUI> touchOnUI{*this};
    SelectDetailModel selectDetailModel;
};

/// Sits on every part of a designer window and tells the selection of presses, taps and the selection rectangle.
class ButtonSelectDetail : public Component, public IPointerListener {
public:
    void Init(SelectDetailController& controller, const DetailItemInEditor& item);

private:
    void OnPointerPress() override;
    void OnPointerRelease() override;
    void OnTouched(Collider& other);

    SelectDetailController* selectDetailController = nullptr;
    DetailItemInEditor detailItemInEditor;
    double pressTime = 0;
};

}  // namespace vorlis
