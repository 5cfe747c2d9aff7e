#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Text;

/// Lets the menu's camera drift slowly about the origin.
class MenuCameraAnimMover : public Behaviour {
public:
    Transform* cameraTransform = nullptr;  ///< its own when not set
    float XOffset = 5;                     ///< how far it may stray either way
    float YOffset = 5;
    float changePositionInterval = 3;  ///< seconds between changes of direction
    float moveSpeed = 2;               ///< how eagerly it closes on its target, per second

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Wander();
    void ChooseTarget();

    Vector2 direction;
    Point2 targetPosition;
};

/// Shows one of the menu's background vehicles, at random.
class SetRndBackground : public Behaviour {
public:
    std::vector<Object*> airplanes;

private:
    void OnFirstFrame() override;
};

/// Shows the game's version.
class CurrentVersionGameText : public Behaviour {
public:
    Text* text = nullptr;

private:
    void OnFirstFrame() override;
};

/// The action of the menu's exit button.
class ExitGameButton : public Component {
public:
    void ExitGame() const;
};

/// The action of a button that opens a page in the player's browser. When it cannot, the console says so and shows the
/// address.
class OpenURL : public Component {
public:
    std::string m_URL;

    void OpenURLAction() const;
};

}  // namespace vorlis
