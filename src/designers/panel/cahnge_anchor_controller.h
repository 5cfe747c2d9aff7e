#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vorlis {

class Button;
class Image;
class SelectDetailController;

/// The button for one cell of the screen.
struct AnchorButton {
    Button* button = nullptr;
    Image* image = nullptr;  ///< tinted to show whether it is chosen
    int idAnchor = 0;
};

/// Tints the anchor buttons.
class ChangeAnchorView {
public:
    ChangeAnchorView(std::span<const AnchorButton> anchorButtons, Color colorOff, Color colorOn)
        : anchorButtons(anchorButtons), colorOff(colorOff), colorOn(colorOn) {}

    void UnpinAllButtons() const;
    void UpdateView(int selectId) const;

private:
    std::span<const AnchorButton> anchorButtons;
    Color colorOff;
    Color colorOn;
};

/// Chooses the corner or edge of the screen that the selected panel parts keep to.
class CahngeAnchorController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    std::vector<AnchorButton> anchorToggles;

    void Init() { changeAnchorView.emplace(anchorToggles, Color::Black(), Color::White()); }
    void InitStart();

    /// Shows the anchor of the first selected part.
    void UpdateViewToggles() const;
    void ChangeAnchors(const AnchorButton& anchorToggle) const;

private:
    void SetActionForToggles();

    std::optional<ChangeAnchorView> changeAnchorView;
};

}  // namespace vorlis
