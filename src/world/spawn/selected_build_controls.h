#pragma once

#include "engine/scene/component.h"

namespace vorlis {

class GameSelectBuildController;
class UiToggle;

/// What the Flip button does: turns the selected build, if there is one, to face the other way.
class SelectGameBuildFlipVelocicyController : public Component {
public:
    GameSelectBuildController* gameSelectBuildController = nullptr;

    void Flip() const;
};

/// What the X-ray toggle does: shows what lies behind the marked parts of the selected build, if there is one. A build
/// that enters the world takes the X-ray as it stands, so that it looks from its first frame as it will after the
/// X-ray has been on and off.
class SelectGameBuildTransparencyController : public Component {
public:
    GameSelectBuildController* gameSelectBuildController = nullptr;
    UiToggle* uiToggle = nullptr;

    void ChangeTransparency(bool status);

private:
    void OnCreate() override;
};

}  // namespace vorlis
