#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/random.h"
#include "library/fuzz_rig.h"

namespace vorlis {

class Widget;

/// Plays whatever scene is running without rhyme or reason, through the same events as a player.
/// The same seed in the same game gives the same moves.
class RandomPlayer {
public:
    /// Whether it may leave for the menu or run console commands, which can change the scene.
    bool roams = false;

    RandomPlayer(FuzzRig& game, std::uint64_t seed) : game(game), random(seed) {}

    /// Makes one move, and returns what kind of move it was.
    std::string_view Move();
    /// Lifts the finger that it may have left on the screen.
    void LetGo();

private:
    /// A widget that the pointer can reach, and where.
    struct Aim {
        Widget* widget = nullptr;
        Vector2 position;
    };

    void UseWidget();
    void DragWidget();
    void DragNewPart();
    void TapPart();
    void DragPart();
    void TapAnywhere();
    void SweepAfterLongPress();
    void TurnWheel();
    void Pinch();
    void UseSecondFinger();
    void PressKeys();
    void UndoOrRedo();
    void Save();
    void Load();
    void RunCommand();
    void Wait();

    void FillField(Vector2 position, const std::string& text);
    bool ClickIfThere(std::string_view name);
    void DragTo(Vector2 to);

    /// Of those below `root` that are a `Kind`. The rows of a long list do not crowd out the rest.
    template <class Kind>
    std::optional<Aim> AimAtAny(const Object& root);
    std::optional<Aim> AimAt(Widget& widget);
    Vector2 Anywhere();
    Vector2 NearTheMiddle();
    /// On something with a collider, if there is such a thing in view.
    Vector2 OnAPart();

    FuzzRig& game;
    Random random;
    std::optional<Vector2> restingFinger;
};

}  // namespace vorlis
