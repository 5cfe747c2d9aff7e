#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace vorlis {

class FonePlaneButton;
class IDetailInfo;
class IInputController;
class RectTransform;
struct CharacteristicsItem;

/// Puts the part popup beside the pointer and lets it grow to its size.
class DescriptionWindowShowView {
public:
    /// The rectangle is pinned by its bottom left corner to that of a screen canvas.
    DescriptionWindowShowView(RectTransform& windowRectTransform, Behaviour& localBehaviour)
        : localBehaviour(localBehaviour), windowRectTransform(windowRectTransform) {}

    void SetActiveWindow(bool status) const;
    /// `position` is in screen pixels. The popup never leaves the screen.
    void ShowWindow(Vector2 position, float xOffset);

private:
    Routine ScaleAnimation();

    Behaviour& localBehaviour;
    RectTransform& windowRectTransform;
    RoutineHandle growing;
};

/// Fills the part popup.
class SetWindowParametrsView {
public:
    /// Child 0 is the name. Child 1 holds a block for the characteristics and one for the description, each with its
    /// text as child 0.
    explicit SetWindowParametrsView(const Object& windowTrans) : windowTrans(windowTrans) {}

    void UpdateView(std::string_view tagNameDetail, std::span<const CharacteristicsItem> descriptionItems,
                    std::string_view tagDescription) const;

private:
    const Object& windowTrans;
};

/// The popup that tells what a part of the spawn list is.
class DescriptionWindowController : public Behaviour {
public:
    RectTransform* windowRectTransform = nullptr;   ///< the content
    RectTransform* rectTransformForMove = nullptr;  ///< what is placed and scaled
    float xOffset = 5;

    void Init();
    void InitStart();

    void ShowWindow(const IDetailInfo& detailInfo);
    void HideWindow() const { descriptionWindowShowView->SetActiveWindow(false); }

private:
    Injected<FonePlaneButton> fonePlaneButton{*this};
    Injected<IInputController> inputController{*this};
    std::optional<DescriptionWindowShowView> descriptionWindowShowView;
    std::optional<SetWindowParametrsView> setWindowParametrsView;
};

}  // namespace vorlis
