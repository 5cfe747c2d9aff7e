/*
 * Pairs a slider widget with one output port, and keeps its two settings in a record that the
 * panel edits.
 */
#pragma once

#include "nodes/graph/node.h"

namespace vorlis {

class Slider;

struct SimpleSliderData : RecordClass<SimpleSliderData, NodeData> {
    // A slider position, before any flip: 0.2 puts out 0.8 with the flip on.
    float StartValue = 0;
    bool FlipValue = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("StartValue", StartValue);
        visit("FlipValue", FlipValue);
    }
};

/// A slider that stays where it is put, giving 0 to 1.
class SimpleSliderNode : public NodeOf<SimpleSliderData> {
public:
    // Must be set before the node starts.
    Slider* mainSlider = nullptr;

    void NodeStart() override;
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputValue{*this, "Value"};
};

}  // namespace vorlis
