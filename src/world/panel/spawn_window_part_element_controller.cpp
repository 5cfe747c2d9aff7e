#include "world/panel/spawn_window_part_element_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/spawn/game_airplane_build.h"

namespace vorlis {
namespace {

/// Whether a light label would be hard to read on the colour.
bool IsLight(Color color) {
    constexpr Vector3 luminanceWeights{0.299f, 0.587f, 0.114f};
    constexpr float lightFrom = 0.55f;
    return glm::dot(luminanceWeights, {color.r, color.g, color.b}) > lightFrom;
}

}  // namespace

void SpawnWindowPartElementsButtonsView::DestroyAllButtons() {
    for (const Ref<Object>& button : std::exchange(objButtons, {})) {
        if (button) button->Destroy();
    }
}

void SpawnWindowPartElementsButtonsView::SpawnButtonElement(const WindowPartElement& windowPartElement,
                                                            std::function<void()> action) {
    Object& button = perentSpawnButtons.AddChild(windowPartElement.Name, buttonTemplate);
    button.Require<Button>().clicked.Connect(std::move(action));
    button.Require<Image>().color = windowPartElement.Color;
    auto& label = button.Child(0).Require<Text>();
    label.SetText(windowPartElement.Name);
    if (IsLight(windowPartElement.Color)) label.color = Color::Black();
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
        if (detail) detail->SetActive(!detail->IsActive());
    }
}

}  // namespace vorlis
