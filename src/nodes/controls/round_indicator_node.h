#pragma once

#include "nodes/graph/node.h"

namespace vorlis {

class InputField;

struct NodeRoundIndicatorData : RecordClass<NodeRoundIndicatorData, NodeData> {
    float StartDegree = 0;
    float FinalDegree = 0;
    bool Clockwise = false;
    bool SmoothMovement = false;
    float Multiplier = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("StartDegree", StartDegree);
        visit("FinalDegree", FinalDegree);
        visit("Clockwise", Clockwise);
        visit("SmoothMovement", SmoothMovement);
        visit("Multiplier", Multiplier);
    }
};

/// A gauge whose needle goes from the start degree to the final one as the multiplied input goes from 0 to 1.
class RoundIndicatorNode : public NodeOf<NodeRoundIndicatorData> {
public:
    Transform* arrowTransform = nullptr;

    RoundIndicatorNode();

    /// For a template: the ends of its dial's scale, which the panel then starts with.
    void SetScale(float startDegree, float finalDegree);

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    /// Writes the multiplier at which the largest expected input reaches the end of the scale.
    static void CalculateApproximateValueMultiplier(const InputField& inputField_ApproximateValue,
                                                    InputField& inputField_Multiplier);

    InputPort inputValue{*this, "Value"};
};

}  // namespace vorlis
