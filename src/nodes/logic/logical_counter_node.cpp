/*
 * Keeps a running count that moves on the rising edges of two inputs, is then held to the limits
 * in use, and can be put back to its start.
 */
#include "nodes/logic/logical_counter_node.h"

#include <utility>

#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

bool Rises(const Port& input, bool& wasOn) {
    // The exchange runs whether or not the input is on, so an input that is held counts once and
    // must go off before it counts again.
    return !std::exchange(wasOn, input.On()) && input.On();
}

}  // namespace

void LogicalCounterNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValuePlus).Row(inputValueMinus).Row(inputValueReset);
    panel.Number("Start Value", &Data::startValue, 0).Number("Step", &Data::step, 1);
    panel.Switch("Use Min Value", &Data::useMinValue, false).Number("Min Value", &Data::minValue, -10);
    panel.Switch("Use Max Value", &Data::useMaxValue, false).Number("Max Value", &Data::maxValue, 10);
    panel.Row(outputHealth).Row(outputValue);
}

float LogicalCounterNode::Compute() {
    if (Rises(inputValuePlus, plusActive)) currentValue += settings.step;
    if (Rises(inputValueMinus, minusActive)) currentValue -= settings.step;
    if (settings.useMaxValue) currentValue = std::min(currentValue, settings.maxValue);
    if (settings.useMinValue) currentValue = std::max(currentValue, settings.minValue);
    // Reset comes last, so it overrides both steps and limits for as long as it is held.
    if (inputValueReset.On()) currentValue = settings.startValue;
    return currentValue;
}

}  // namespace vorlis
