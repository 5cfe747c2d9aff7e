#pragma once

#include "engine/math/color.h"
#include "nodes/graph/node.h"

namespace vorlis {

class SpriteRenderer;

struct BulbNodeData : RecordClass<BulbNodeData, NodeData> {
    float activityThreshold = 0;
    float multiplier = 0;
    bool moreThan = true;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("activityThreshold", activityThreshold);
        visit("multiplier", multiplier);
        visit("moreThan", moreThan);
    }
};

/// A lamp that glows while its input is above, or below, a threshold.
class BulbNode : public NodeOf<BulbNodeData> {
public:
    SpriteRenderer* spriteRenderer = nullptr;

    /// Without a stored record a lamp looks for a value below its threshold, unlike a new record.
    BulbNode() { settings.moreThan = false; }

    void NodeStart() override { Light(false); }
    void NodeUpdate() override;

    static void SetHDRColor(SpriteRenderer& renderer, Color baseColor, float intensity);

private:
    void FillPanel(NodePanel& panel) override;
    void Light(bool lit);

    InputPort inputValue{*this, "Value"};

    bool active = false;
};

}  // namespace vorlis
