/*
 * Shows one button for each window part group of a build and lets it toggle that group's objects.
 * SwitchWindowsPart clears the previous row and builds a new one; Init must have run before, as it
 * makes the view used here. Each button carries its own copies of the group's references, for the
 * click and for the lit state, so neither depends on the build's list afterwards.
 */
#include "world/panel/spawn_window_part_element_controller.h"

#include <algorithm>

#include "core/widgets/lit_while.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/spawn/game_airplane_build.h"

namespace vorlis {
namespace {

/// Whether a light label would be hard to read on the colour.
bool IsLight(Color color) {
    // The weights add up to 1, so white gives 1. Full green gives 0.587 and counts as light, full
    // red gives 0.299 and does not; alpha plays no part.
    constexpr Vector3 luminanceWeights{0.299f, 0.587f, 0.114f};
    constexpr float lightFrom = 0.55f;
    return glm::dot(luminanceWeights, {color.r, color.g, color.b}) > lightFrom;
}

bool AnyShown(std::span<const Ref<Object>> details) {
    return std::ranges::any_of(details, [](const Ref<Object>& detail) { return detail && detail->IsActive(); });
}

}  // namespace

void SpawnWindowPartElementsButtonsView::DestroyAllButtons() {
    // The list is emptied before the loop starts, and a button that is already gone is skipped.
    for (const Ref<Object>& button : std::exchange(objButtons, {})) {
        if (button) button->Destroy();
    }
}

void SpawnWindowPartElementsButtonsView::SpawnButtonElement(const WindowPartElement& windowPartElement,
                                                            std::function<void()> action) {
    Object& button = perentSpawnButtons.AddChild(windowPartElement.Name, buttonTemplate);
    button.Require<Button>().clicked.Connect(std::move(action));
    auto& label = button.Child(0).Require<Text>();
    label.SetText(windowPartElement.Name);
    // Lit in the group's colour while the group is shown, like a latch; the template's own colours are the unlit look.
    const Color lit = windowPartElement.Color;
    const Color ink = label.color;
    const LatchLook look{lit, IsLight(lit) ? Color::Black() : ink, button.Require<Image>().color, ink};
    button.Add<LitWhile>(look, [details = windowPartElement.detailsObjs] { return AnyShown(details); });
    objButtons.emplace_back(button);
}

void SpawnWindowPartElementController::SwitchWindowsPart(const GameAirplaneBuild& gameBuild) {
    spawnWindowPartElementsButtonsView->DestroyAllButtons();
    for (const WindowPartElement& element : gameBuild.windowPartElements) {
        spawnWindowPartElementsButtonsView->SpawnButtonElement(
            element, [details = element.detailsObjs] { SetActiveWindowPartObjs(details); });
    }
}

void SpawnWindowPartElementController::SetActiveWindowPartObjs(std::span<const Ref<Object>> details) {
    for (const Ref<Object>& detail : details) {
        // Each object flips by itself: in a group with one shown and one hidden, the two swap, and
        // the button stays lit because AnyShown needs just one.
        if (detail) detail->SetActive(!detail->IsActive());
    }
}

}  // namespace vorlis
