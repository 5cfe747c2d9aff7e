/*
 * Puts the slider at its start value once, then sends its position to the output on every update.
 */
#include "nodes/controls/simple_slider_node.h"

#include "engine/ui/slider.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

void SimpleSliderNode::NodeStart() {
    mainSlider->SetValue(settings.StartValue);
}

void SimpleSliderNode::NodeUpdate() {
    // Flipped, a slider at 0.3 gives 0.7.
    outputValue = settings.FlipValue ? 1 - mainSlider->Value() : mainSlider->Value();
}

void SimpleSliderNode::FillPanel(NodePanel& panel) {
    panel.Ports().Fraction("Start Value", &Data::StartValue, 0).Switch("Flip Value", &Data::FlipValue, false);
}

}  // namespace vorlis
