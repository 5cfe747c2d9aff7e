/*
 * Changes the drawing order of parts by rewriting their z. The controller hands all parts to the
 * model, along with the selected ones for a move; the model arranges them in slots and writes each
 * slot's index back as a negative z. Moving relies on gapless depths, as NormalizePositions leaves
 * them, whereas NormalizePositions takes uneven ones too.
 */
#include "designers/tools/layer_change_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/math/scalar.h"

namespace vorlis {
namespace {

constexpr int graphLevel = 3;

double Depth(const Transform* transform) {
    return transform->Position().z;
}

// Depth -2 gives slot 2. The callers index vectors of this count, so a gap in the depths can end
// here: of three parts at 0, -1 and -3, the last is refused.
int IndexInStack(const Transform* transform, std::size_t count) {
    const int index = ToInt(-Depth(transform));
    if (index >= 0 && static_cast<std::size_t>(index) < count) return index;

    const std::string message = fmt::format("Part '{}' at depth {} is outside the stack of {} parts",
                                            transform->GetObject().name, Depth(transform), count);
    ConsoleLog::WriteLogError(message, "LayerChangeModel");
    throw std::out_of_range(message);
}

}  // namespace

void LayerChangeModel::MoveTransformsUp(Transforms allTransforms, Transforms selectedTransforms) {
    MoveTransforms(allTransforms, selectedTransforms, 1);
    ConsoleLog::WriteLogGraph(graphLevel, "LayerChangeModel: Up");
}

void LayerChangeModel::MoveTransformsDown(Transforms allTransforms, Transforms selectedTransforms) {
    MoveTransforms(allTransforms, selectedTransforms, -1);
    ConsoleLog::WriteLogGraph(graphLevel, "LayerChangeModel: Down");
}

void LayerChangeModel::NormalizePositions(Transforms allTransforms) {
    // The list is reversed because a stable sort keeps equal depths in their incoming order: P and
    // Q at -1 and R at 0 become R, Q, P at 0, -1, -2.
    std::vector<Transform*> stack(allTransforms.rbegin(), allTransforms.rend());
    std::ranges::stable_sort(stack, std::ranges::greater(), Depth);
    SetNewTransforms(stack);
}

void LayerChangeModel::MoveTransforms(Transforms allTransforms, Transforms selectedTransforms, int direction) {
    const std::size_t count = allTransforms.size();
    std::vector<Transform*> slots(count);
    std::vector<bool> moving(count);
    // Both lookups can throw, so they are finished before SetNewTransforms writes the first
    // position.
    for (Transform* transform : allTransforms) slots[IndexInStack(transform, count)] = transform;
    for (const Transform* transform : selectedTransforms) moving[IndexInStack(transform, count)] = true;
    MoveElements(slots, std::move(moving), direction);
    SetNewTransforms(slots);
}

void LayerChangeModel::MoveElements(std::vector<Transform*>& slots, std::vector<bool> moving, int direction) {
    // The leading part goes first and leaves room for the next; one that cannot move holds up those behind it.
    const auto count = std::ssize(slots);
    // Going up, the scan starts one below the top, as the top part has nowhere to go. With B and C
    // selected in A B C D, C swaps with D and then B with D, giving A D B C. With C and D
    // selected, nothing moves.
    for (auto from = direction > 0 ? count - 2 : 1; from >= 0 && from < count; from -= direction) {
        const auto to = from + direction;
        if (!moving[from] || moving[to]) continue;
        SwapElements(slots, from, to);
        // The slot now holds the part that was passed, so the mark is cleared to let the next
        // selected part in.
        moving[from] = false;
    }
}

void LayerChangeModel::SwapElements(std::vector<Transform*>& slots, std::ptrdiff_t index1, std::ptrdiff_t index2) {
    std::swap(slots[index1], slots[index2]);
}

void LayerChangeModel::SetNewTransforms(Transforms slots) {
    for (int index = 0; index < std::ssize(slots); ++index) {
        // A slot is null when no part stood at that depth.
        if (slots[index]) slots[index]->SetPosition({slots[index]->XY(), -index});
    }
}

void LayerChangeController::MoveTransformsUp() const {
    LayerChangeModel::MoveTransformsUp(spawnDetailEditorController->GetAllTransforms(), SelectedTransforms());
}

void LayerChangeController::MoveTransformsDown() const {
    LayerChangeModel::MoveTransformsDown(spawnDetailEditorController->GetAllTransforms(), SelectedTransforms());
}

void LayerChangeController::NormalizePositions() const {
    LayerChangeModel::NormalizePositions(spawnDetailEditorController->GetAllTransforms());
}

std::vector<Transform*> LayerChangeController::SelectedTransforms() const {
    return TransformsOf(selectDetailController->GetOnlySelectedDetailItemInEditor());
}

}  // namespace vorlis
