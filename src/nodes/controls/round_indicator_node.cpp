/*
 * Turns a dial's needle to the angle that the input, times a multiplier, picks between two end
 * angles. Each update works the angle out afresh from the settings, then either jumps to it or
 * eases towards it. The panel edits those same settings, and its button fills in the multiplier
 * from a typed value.
 */
#include "nodes/controls/round_indicator_node.h"

#include <cmath>

#include "core/records/custom_parser.h"
#include "engine/ui/input_field.h"
#include "nodes/panels/node_panel.h"
#include "nodes/panels/node_ui_builder.h"

namespace vorlis {

namespace {

constexpr float fullTurn = 360;
constexpr float smoothingRate = 2;  ///< the share of the way left that the needle covers in a second

}  // namespace

RoundIndicatorNode::RoundIndicatorNode() {
    SetScale(0, fullTurn);
    settings.Clockwise = true;
    settings.Multiplier = 1;
}

void RoundIndicatorNode::SetScale(float startDegree, float finalDegree) {
    settings.StartDegree = startDegree;
    settings.FinalDegree = finalDegree;
}

void RoundIndicatorNode::NodeUpdate() {
    // With ends 0 and 360, multiplier 0.01 and input 25 this is 0 + 360 * 0.25 = 90 degrees.
    const float angle =
        settings.StartDegree + (settings.FinalDegree - settings.StartDegree) * (inputValue * settings.Multiplier);
    // An infinite or NaN input leaves the needle where it is. Easing starts from the current
    // rotation, so a NaN written once would stay in it.
    if (!std::isfinite(angle)) return;
    const Quaternion target = Quaternion::AboutZ(settings.Clockwise ? -angle : angle);
    const float share = smoothingRate * GetClock().FrameTime();
    arrowTransform->SetLocalRotation(
        settings.SmoothMovement ? Quaternion::Slerp(arrowTransform->LocalRotation(), target, share) : target);
}

void RoundIndicatorNode::FillPanel(NodePanel& panel) {
    panel.Ports();
    panel.NumberField("Start Degree", &Data::StartDegree, settings.StartDegree, 0);
    panel.NumberField("Final Degree", &Data::FinalDegree, settings.FinalDegree, fullTurn);
    panel.Switch("Clockwise", &Data::Clockwise, settings.Clockwise);
    panel.Switch("Smooth Movement", &Data::SmoothMovement, settings.SmoothMovement);
    InputField& inputField_Multiplier = panel.NumberField("Multiplier", &Data::Multiplier, 1, 1);

    NodeUiBuilder& builder = panel.Line().Builder();
    InputField& inputField_ApproximateValue = builder.AddFloat("Approximate Value", 1);
    builder.AddButton("Calculate Multiplier",
                      [&] { CalculateApproximateValueMultiplier(inputField_ApproximateValue, inputField_Multiplier); });
    panel.Description("Standard sensitivity\nvalue from 0 to 1");
}

void RoundIndicatorNode::CalculateApproximateValueMultiplier(const InputField& inputField_ApproximateValue,
                                                             InputField& inputField_Multiplier) {
    // An expected maximum of 200 gives 1 / 200 = 0.005, which brings an input of 200 to exactly 1.
    // Zero gives infinity, and 1 is written instead.
    const float inverse = 1 / CustomParser::ParseInputField(inputField_ApproximateValue, 1);
    inputField_Multiplier.SetText(FormatNumber(std::isfinite(inverse) ? inverse : 1));
}

}  // namespace vorlis
