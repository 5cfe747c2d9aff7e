#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

class WindowPartElement;
struct GameAirplaneBuild;

/// The row of buttons for window parts.
class SpawnWindowPartElementsButtonsView {
public:
    SpawnWindowPartElementsButtonsView(ObjectTemplate buttonTemplate, Object& perentSpawnButtons)
        : buttonTemplate(std::move(buttonTemplate)), perentSpawnButtons(perentSpawnButtons) {}

    void DestroyAllButtons();
    void SpawnButtonElement(const WindowPartElement& windowPartElement, std::function<void()> action);

private:
    std::vector<Ref<Object>> objButtons;
    ObjectTemplate buttonTemplate;
    Object& perentSpawnButtons;
};

/// Gives each window part of the selected build a button that shows and hides it, and is lit while it is shown.
class SpawnWindowPartElementController : public Component {
public:
    /// A `Button` with an `Image`, whose first child is its label. Its own colours show that its group is hidden.
    ObjectTemplate buttonTemplate;
    Object* perentSpawnButtons = nullptr;

    void Init() { spawnWindowPartElementsButtonsView.emplace(buttonTemplate, *perentSpawnButtons); }
    void SwitchWindowsPart(const GameAirplaneBuild& gameBuild);

    /// Hides those that are shown and shows those that are hidden.
    static void SetActiveWindowPartObjs(std::span<const Ref<Object>> details);

private:
    std::optional<SpawnWindowPartElementsButtonsView> spawnWindowPartElementsButtonsView;
};

}  // namespace vorlis
