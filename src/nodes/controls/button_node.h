#pragma once

#include "nodes/controls/click_sound.h"
#include "nodes/graph/node.h"

namespace vorlis {

struct ButtonNodeData : RecordClass<ButtonNodeData, NodeData> {
    bool Flip = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("Flip", Flip);
    }
};

/// A push button: on for as long as it is held.
class ButtonNode : public NodeOf<ButtonNodeData> {
public:
    ClickSound click;

    void NodeStart() override;
    void ButtonDown();
    void ButtonUp();

private:
    void FillPanel(NodePanel& panel) override;
    void SetHeld(bool held) { outputValue = held != settings.Flip ? 1 : 0; }

    OutputPort outputValue{*this, "Value"};
};

}  // namespace vorlis
