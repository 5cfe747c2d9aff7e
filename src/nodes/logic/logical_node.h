/*
 * Describes a logic gate whose inputs and output are numbers. An input is true while it lies
 * within its own range, and the result is given as one of two set values. The ranges, values and
 * lamp switch are stored with the node, while the kind of gate, the lamps and their colours belong
 * to the part.
 */
#pragma once

#include "engine/math/color.h"
#include "nodes/logic/logic_node.h"

namespace vorlis {

class SpriteRenderer;

// A new gate needs a case in both switches of the source file, for its result and for its truth
// table.
enum class TypeLogicalOperation { AND, OR, XOR, NAND, NOR, XNOR };

struct LogicalNodeData : RecordClass<LogicalNodeData, NodeData> {
    float aRangeMin = 0;
    float aRangeMax = 0;
    float bRangeMin = 0;
    float bRangeMax = 0;
    float cValueTrue = 0;
    float cValueFalse = 0;
    bool indication = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("aRangeMin", aRangeMin);
        visit("aRangeMax", aRangeMax);
        visit("bRangeMin", bRangeMin);
        visit("bRangeMax", bRangeMax);
        visit("cValueTrue", cValueTrue);
        visit("cValueFalse", cValueFalse);
        visit("indication", indication);
    }
};

/// A logic gate over two range tests, with a lamp for each input and for the result.
class LogicalNode : public NodeOf<LogicalNodeData, LogicNode> {
public:
    // Not among the stored fields, so loading a record does not change it.
    TypeLogicalOperation typeLogicalOperation = TypeLogicalOperation::AND;
    // All three must be set before the first Compute, which uses them unchecked.
    SpriteRenderer* spriteRendererA = nullptr;
    SpriteRenderer* spriteRendererB = nullptr;
    SpriteRenderer* spriteRendererC = nullptr;
    Color colorTrue{0, 1, 0, 1};
    Color colorFalse{1, 0, 0, 1};

    LogicalNode();

    // Both ends count as inside, which lets a range of 1 to 1 match exactly 1.
    bool GetAValue() const { return settings.aRangeMin <= inputValueA && inputValueA <= settings.aRangeMax; }
    bool GetBValue() const { return settings.bRangeMin <= inputValueB && inputValueB <= settings.bRangeMax; }
    float GetCValue(bool result) const { return result ? settings.cValueTrue : settings.cValueFalse; }

private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override;
    // A destroyed gate gives its false value, which need not be 0, even where the gate would give
    // true for inputs that are off, as NAND does.
    void OnDeath() override { outputValue = GetCValue(false); }
    void SetColor(SpriteRenderer& renderer, bool value) const;

    InputPort inputValueA{*this, "Value A"};
    InputPort inputValueB{*this, "Value B"};
};

}  // namespace vorlis
