/*
 * Gives each chip the next free slot of a grid and fills in the settings of the common kinds. The
 * other methods all go through Add, so call order alone decides where a chip stands.
 */
#include "rack.h"

#include "nodes/logic/logical_lerp_node.h"
#include "nodes/logic/logical_more_than_node.h"
#include "nodes/logic/math_node.h"

namespace vorlis {

PlannedPart& Rack::Add(std::string_view part, const NodeSpot& spot) {
    constexpr float size = 0.55f;
    constexpr Vector2 pitch{0.27f, -0.2f};
    // Integer division picks the row. With rows of 4, the sixth chip has count 5 and gets slot (1,
    // 1), which is 0.27 to the right of the corner and 0.2 below it.
    const Vector2 slot(count % rowLength, count / rowLength);
    PlannedPart& stowed = plan.Body(part, corner + slot * pitch).Size(size);
    // Counting up only now leaves the slot above unaffected and gives each chip its own depth,
    // from 1 upwards.
    stowed.GetObject().GetTransform().SetLocalZ(++count);
    return Pin(stowed, spot);
}

PlannedPart& Rack::Mapper(const NodeSpot& spot, Range input, Range output) {
    PlannedPart& chip = Add("Lerp", spot);
    auto& settings = chip.Settings<LogicalLerpNodeData>();
    settings.inputMin = input.from;
    settings.inputMax = input.to;
    settings.valueA = output.from;
    settings.valueB = output.to;
    return chip;
}

PlannedPart& Rack::Comparator(const NodeSpot& spot, float threshold, float above, float otherwise) {
    PlannedPart& chip = Add("Comparator", spot);
    auto& settings = chip.Settings<LogicalMoreThanNodeData>();
    settings.value = threshold;
    settings.valueTrue = above;
    settings.valueFalse = otherwise;
    return chip;
}

PlannedPart& Rack::WithConstant(std::string_view operation, const NodeSpot& spot, float operand) {
    PlannedPart& chip = Add(operation, spot);
    auto& settings = chip.Settings<MathNode::Data>();
    settings.useCustomeValueB = true;
    settings.customValueB = operand;
    return chip;
}

}  // namespace vorlis
