#pragma once

#include "designers/tools/transform_tools.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace vorlis {

class IToggle;
class SelectDetailController;

/// The turn, size and mirror buttons. Turning and sizing go on while the button is held, or with the grid on take one
/// step a press.
class TransformToolsController : public Component {
public:
    const IToggle* toggleGrid = nullptr;
    SelectDetailController* selectDetailController = nullptr;
    float stepSize = 0.1f;  ///< the fraction by which a held button sizes in a second
    RoundingType roundingTypeIfGrid = RoundingType::None;

    /// A button has done its work.
    Signal<> edited;

    void UpdateMove();

    void RotateButtonDown(int direction) { rotateButton = {.direction = direction}; }
    void RotateButtonUp() { LetGo(rotateButton); }
    void SizeButtonDown(int direction) { sizeButton = {.direction = direction}; }
    void SizeButtonUp() { LetGo(sizeButton); }
    /// Left to right, or else top to bottom.
    void Flip(bool x);

private:
    /// The one of a pair of opposite buttons that is down.
    struct HeldButton {
        int direction = 0;      ///< 0 while neither is
        bool oneClick = false;  ///< this press has had its step on the grid
    };

    void Rotate();
    void Size();
    void LetGo(HeldButton& button);

    HeldButton rotateButton;
    HeldButton sizeButton;
};

}  // namespace vorlis
