/*
 * Describes the logic parts as closures that build a part when they are run on a `PartBuilder`.
 * `Chip`, `Gate` and `Arithmetic` each return such a closure, which keeps the picture name and,
 * where there is one, the operation. When it runs, `AddChip` makes the shared box and its node,
 * and the closure then sets what is particular to the part.
 */
#include "content/catalogue/families.h"
#include "content/templates/paint.h"
#include "engine/render/pictures.h"
#include "nodes/logic/logical_abs_node.h"
#include "nodes/logic/logical_clamp_node.h"
#include "nodes/logic/logical_counter_node.h"
#include "nodes/logic/logical_if_else_node.h"
#include "nodes/logic/logical_lerp_node.h"
#include "nodes/logic/logical_more_than_node.h"
#include "nodes/logic/logical_node.h"
#include "nodes/logic/logical_value_node.h"
#include "nodes/logic/math_node.h"

namespace vorlis {
namespace {

/// Every logic part is the same small box, with its symbol on the lid and in the title of its panel.
template <class NodeType>
NodeType& AddChip(PartBuilder& part, std::string_view picture) {
    part.Picture(picture).Box({0.4f, 0.3f}).Mass(1).Health(20).NeverMirrored();
    auto& node = part.Add<NodeType>();
    node.icone = LoadSprite(picture);
    return node;
}

template <class NodeType>
PartDefinition Chip(std::string_view picture) {
    // Only a view of the picture name is captured, so the text must outlive the definition. The
    // string literals passed below do.
    return [picture](PartBuilder& part) { AddChip<NodeType>(part, picture); };
}

PartDefinition Gate(std::string_view picture, TypeLogicalOperation operation) {
    return [picture, operation](PartBuilder& part) {
        auto& gate = AddChip<LogicalNode>(part, picture);
        gate.typeLogicalOperation = operation;
        gate.colorTrue = paint::green;
        gate.colorFalse = paint::red;
        // A new lamp takes the node's `colorFalse`, so the colours have to be set before the first
        // lamp is made.
        const auto addLamp = [&](Vector2 at) {
            SpriteRenderer& lamp = part.FreePiece("logic/lamp", at);
            lamp.color = gate.colorFalse;
            return &lamp;
        };
        // A and B stand one above the other on the left, 0.12 apart, and C stands alone on the
        // right at mid height.
        gate.spriteRendererA = addLamp({-0.135f, 0.06f});
        gate.spriteRendererB = addLamp({-0.135f, -0.06f});
        gate.spriteRendererC = addLamp({0.135f, 0});
    };
}

PartDefinition Arithmetic(std::string_view picture, MathLogicalOperation operation) {
    return
        [picture, operation](PartBuilder& part) { AddChip<MathNode>(part, picture).mathLogicalOperation = operation; };
}

}  // namespace

void AddLogicParts(CatalogueBuilder& catalogue) {
    const auto add = [&](const std::string& name, const PartDefinition& define) {
        catalogue.Body(name, TypeDetail::Logic, define);
    };
    // The name is independent of both the node type and the picture: "Comparator" is a
    // `LogicalMoreThanNode` drawn with "logic/more_than".
    add("Constant", Chip<LogicalValueNode>("logic/value"));
    add("Comparator", Chip<LogicalMoreThanNode>("logic/more_than"));
    add("IfElse", Chip<LogicalifElseNode>("logic/if_else"));
    add("Lerp", Chip<LogicalLerpNode>("logic/lerp"));
    add("Clamp", Chip<LogicalClampNode>("logic/clamp"));
    add("Abs", Chip<LogicalAbsNode>("logic/abs"));
    add("Counter", Chip<LogicalCounterNode>("logic/counter"));

    add("Add", Arithmetic("logic/add", MathLogicalOperation::Addition));
    add("Subtract", Arithmetic("logic/subtract", MathLogicalOperation::Subtraction));
    add("Multiply", Arithmetic("logic/multiply", MathLogicalOperation::Multiplication));
    add("Divide", Arithmetic("logic/divide", MathLogicalOperation::Division));

    add("GateAnd", Gate("logic/and", TypeLogicalOperation::AND));
    add("GateOr", Gate("logic/or", TypeLogicalOperation::OR));
    add("GateXor", Gate("logic/xor", TypeLogicalOperation::XOR));
    add("GateNand", Gate("logic/nand", TypeLogicalOperation::NAND));
    add("GateNor", Gate("logic/nor", TypeLogicalOperation::NOR));
    add("GateXnor", Gate("logic/xnor", TypeLogicalOperation::XNOR));
}

}  // namespace vorlis
