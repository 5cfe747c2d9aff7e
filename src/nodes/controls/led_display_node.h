#pragma once

#include <optional>
#include <string>

#include "nodes/graph/node.h"

namespace vorlis {

struct LEDdisplayNodeData : RecordClass<LEDdisplayNodeData, NodeData> {
    float MultiplierValue = 0;
    bool UseStrValue = false;
    std::string StrValue;
    bool UseActive = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("MultiplierValue", MultiplierValue);
        visit("UseStrValue", UseStrValue);
        visit("StrValue", StrValue);
        visit("UseActive", UseActive);
    }
};

/// A read-out that shows its input to two decimals, after an optional label.
class LEDdisplayNode : public NodeOf<LEDdisplayNodeData> {
public:
    Text* textLabel = nullptr;
    float textMaxWidth = 0;  ///< world units; a wider text is cut short
    bool debug = false;      ///< marks that width among the scene's diagnostic drawings

    LEDdisplayNode() : NodeOf({.storedTitle = StoredTitle::Numbered}) {}

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    std::string Reading() const;
    void MarkWidth() const;

    InputPort inputValue{*this, "Value"};
    InputPort inputValueActive{*this, "Active"};

    std::optional<std::string> shownReading;  ///< before it was cut to fit
};

}  // namespace vorlis
