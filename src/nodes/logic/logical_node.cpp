/*
 * Runs a two-input logic gate on analogue values. Each frame both inputs are reduced to true or
 * false by their ranges, the gate combines them, the lamps show the three states, and the result
 * is turned back into one of two set numbers. The panel shows the truth table of the same gate.
 */
#include "nodes/logic/logical_node.h"

#include "engine/render/sprite_renderer.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

bool Gate(TypeLogicalOperation gate, bool a, bool b) {
    // There is no default case, so compilers that check switches over enums can point out a gate
    // that was added without a case here.
    switch (gate) {
        case TypeLogicalOperation::AND: return a && b;
        case TypeLogicalOperation::OR: return a || b;
        case TypeLogicalOperation::XOR: return a != b;
        case TypeLogicalOperation::NAND: return !(a && b);
        case TypeLogicalOperation::NOR: return !a && !b;
        case TypeLogicalOperation::XNOR: return a == b;
    }
    // Reached only with a value that is none of the named gates.
    return false;
}

std::string_view TruthTable(TypeLogicalOperation gate) {
    switch (gate) {
        case TypeLogicalOperation::AND: return "A B C\n0 0 0\n0 1 0\n1 0 0\n1 1 1";
        case TypeLogicalOperation::OR: return "A B C\n0 0 0\n0 1 1\n1 0 1\n1 1 1";
        case TypeLogicalOperation::XOR: return "A B C\n0 0 0\n0 1 1\n1 0 1\n1 1 0";
        case TypeLogicalOperation::NAND: return "A B C\n0 0 1\n0 1 1\n1 0 1\n1 1 0";
        case TypeLogicalOperation::NOR: return "A B C\n0 0 1\n0 1 0\n1 0 0\n1 1 0";
        case TypeLogicalOperation::XNOR: return "A B C\n0 0 1\n 0 1 0\n1 0 0\n1 1 1";
    }
    return {};
}

}  // namespace

LogicalNode::LogicalNode() : NodeOf("Value C", StoredTitle::Plain) {
    // With both ends of a range at 1, only an input of exactly 1 counts as true until the range is
    // widened. The false value keeps its 0.
    settings.aRangeMin = settings.aRangeMax = settings.bRangeMin = settings.bRangeMax = settings.cValueTrue = 1;
}

void LogicalNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValueA).Number("Range Min", &Data::aRangeMin, 1).Number("Range Max", &Data::aRangeMax, 1);
    panel.Row(inputValueB).Number("Range Min", &Data::bRangeMin, 1).Number("Range Max", &Data::bRangeMax, 1);
    panel.Row(outputHealth).Line().Row(outputValue);
    panel.Number("Value True", &Data::cValueTrue, 1).Number("Value False", &Data::cValueFalse, 0);
    panel.Line().Switch("Indication", &Data::indication, true).Description(TruthTable(typeLogicalOperation));
}

float LogicalNode::Compute() {
    // The same two tests feed both the gate and the lamps, so the lamps agree with the result
    // given out.
    const bool a = GetAValue();
    const bool b = GetBValue();
    const bool result = Gate(typeLogicalOperation, a, b);
    // With the indication switched off, all three lamps show colorFalse whatever the states are;
    // the result is not affected.
    SetColor(*spriteRendererA, settings.indication && a);
    SetColor(*spriteRendererB, settings.indication && b);
    SetColor(*spriteRendererC, settings.indication && result);
    return GetCValue(result);
}

void LogicalNode::SetColor(SpriteRenderer& renderer, bool value) const {
    renderer.color = value ? colorTrue : colorFalse;
}

}  // namespace vorlis
