#pragma once

#include "engine/scene/component.h"

namespace vorlis {

class IChangeTransparency;
class SelectDetailController;
class Toggle;
class UiToggle;

/// The switch that locks the selected parts against dragging.
class BlockMoveDetailController : public Component {
public:
    Toggle* toggle = nullptr;
    SelectDetailController* selectDetailController = nullptr;

    /// Shows the first part's lock whenever the number of selected parts changes. Only a press on the switch gives
    /// its state to the other selected parts.
    void UpdateStatus();
    void ChangeValue(bool value) const;

private:
    int currentSelecDetail = 0;
};

/// The switch that marks the selected body parts as ones that the world's X-ray sees through.
class TransparencyController : public Component {
public:
    UiToggle* toggle = nullptr;
    SelectDetailController* selectDetailController = nullptr;

    void InitStart();
    /// Shows the switch while the first selected part has the mark, and that part's state when it appears. Only a
    /// press on the switch gives its state to the other selected parts.
    void UpdateStatus() const;
    void SetStatusForToogle(const IChangeTransparency& part) const;
    void ChangeTransparencyForDetails(bool status) const;

private:
    Object* objToggle = nullptr;
};

}  // namespace vorlis
