#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class OldLayerDetailSystem;
class OldSelectionItemMovementSystem;

/// The tools that duplicate, turn, flip and size a window's selection.
class OldToolsEditSystem : public Behaviour {
public:
    using Transforms = std::span<Transform* const>;

    OldSelectionItemMovementSystem* selectionItemMovementSystem = nullptr;
    OldLayerDetailSystem* layerDetailSystem = nullptr;
    Object* perentSpawnDetail = nullptr;

    void ButtonDuplicateDetails() const;

    void ButtonRotateLeftDown() { buttonRotateLeft = true; }
    void ButtonRotateRightDown() { buttonRotateRight = true; }
    void ButtonRotateLeftUp() { Release(buttonRotateLeft); }
    void ButtonRotateRightUp() { Release(buttonRotateRight); }
    /// Speeds the turn up; for every frame in which a turn button is held.
    void ButtonSpeedMultyply();

    void ButtonFlipHorizontal() const;
    void ButtonFlipVertical() const;
    void ButtonSizePlus() const;
    void ButtonSizeMinus() const;

    /// `rotationSpeed` is in degrees a second, clockwise.
    static void RotateObjectsDeltaTime(Transforms transforms, Point2 centerPosition, float rotationSpeed);
    static void FlipObjects(Transforms transforms, bool flipHorizontal, bool flipVertical);

private:
    void OnFrame() override;
    void Release(bool& button);

    bool buttonRotateRight = false;
    bool buttonRotateLeft = false;
    float speedMultyply = 1;
};

}  // namespace vorlis
