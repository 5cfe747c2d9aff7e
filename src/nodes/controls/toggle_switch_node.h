#pragma once

#include <optional>

#include "engine/scene/pointer_listener.h"
#include "nodes/controls/click_sound.h"
#include "nodes/graph/node.h"

namespace vorlis {

struct NodeToggleSwitchData : RecordClass<NodeToggleSwitchData, NodeData> {
    bool Flip = false;
    bool StartSwitchPosition = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("Flip", Flip);
        visit("StartSwitchPosition", StartSwitchPosition);
    }
};

/// A switch that every press throws to its other position.
class ToggleSwitchNode : public NodeOf<NodeToggleSwitchData>, public IPointerListener {
public:
    Object* objToggleOn = nullptr;
    Object* objToggleOff = nullptr;
    ClickSound click;

    void NodeStart() override;
    /// Does nothing in the designer, where a press picks the part.
    void OnPointerPress() override;

    void SetViewButton(bool status) const;
    void SetValueByStatus(bool status) { outputValue = status ? 1 : 0; }

private:
    void FillPanel(NodePanel& panel) override;
    void Throw(bool status);

    OutputPort outputValue{*this, "Value"};

    std::optional<bool> toggleStatus;  ///< none until the node is started
};

}  // namespace vorlis
