#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/render/pixels.h"
#include "engine/scene/scene.h"
#include "support/fake_platform.h"
#include "support/heard_sound.h"
#include "support/working_folder.h"

namespace vorlis {

class OffscreenContext;

struct DriverOptions {
    double framesPerSecond = 50;  ///< at 50 every frame has exactly one physics step
    Vector2Int screenSize{1280, 720};
    bool android = false;  ///< also makes the pointer a finger
    std::uint64_t seed = 1;
};

/// Runs the engine without a window in an empty working folder, and plays through the same events as a player.
/// Positions are screen pixels. An exception in the engine log that the test has not taken fails the test.
class Driver {
public:
    FakePlatform platform;

    /// Starts in an empty scene, for the test to fill.
    explicit Driver(DriverOptions options = {});
    /// Starts in the first of `scenes`, before its first frame.
    explicit Driver(std::vector<SceneInfo> scenes, DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Quits and starts again, with the files the last run left.
    void Restart();
    /// Changes to the scene of that name and runs its first frame.
    void LoadScene(std::string_view name);

    Scene& GetScene() const { return GetScenes().Current(); }
    /// The object of that name, an active one if there is one. "Panel/Save" is a "Save" anywhere below a "Panel".
    /// Throws when there is none.
    Object& Find(std::string_view path) const;
    /// The scene's first `T`; throws when there is none.
    template <class T>
    T& Get() const {
        T* found = GetScene().Root().GetInChildren<T>();
        if (!found) throw std::logic_error(std::string("The scene has no ") + typeid(T).name());
        return *found;
    }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs until `done` holds; false when it still does not after `maxSeconds` of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    /// Sends an event and runs frames until the game has seen it.
    void Send(const InputEvent& event);
    void Press(Vector2 position) { Point(PointerEvent::Action::Press, position); }
    void MoveTo(Vector2 position) { Point(PointerEvent::Action::Move, position); }
    void Release() { Point(PointerEvent::Action::Release, pointerPosition); }
    void ClickAt(Vector2 position);
    /// Presses, moves over `seconds`, and lets go.
    void Drag(Vector2 from, Vector2 to, double seconds = 0.3);
    void ScrollAt(Vector2 position, float notches);
    void PressKey(Key key);
    /// Types as a keyboard does, key presses included.
    void Type(std::string_view text);

    /// Widgets are named by a path, as for `Find`, or else by the text they show. These scroll one into view if it is
    /// in a list, and throw if it is then still hidden, covered or off the screen.
    Vector2 PointOn(std::string_view widget);
    void Click(std::string_view widget) { ClickAt(PointOn(widget)); }
    /// Drags a slider's handle to a value.
    void Slide(std::string_view slider, float value);
    /// Replaces a field's text, and presses Enter unless that would start a new line.
    void Enter(std::string_view field, std::string_view text);
    void Choose(std::string_view dropdown, std::string_view option);
    /// The first text on or below an object.
    std::string TextOf(std::string_view path) const;
    /// Whether an active label holds that text.
    bool Shows(std::string_view text) const;
    /// What is wrong with the screen's interface: texts that are cut off, and controls that overlap, are too small or
    /// stick out of their panel or the screen. Empty when all is well.
    std::vector<std::string> LayoutFaults() const;

    /// Draws the present frame offscreen, and says how many draw calls that took.
    int Draw();
    /// Draws the present frame and reads it back. Its rows count from the top, unlike screen positions.
    Pixels Frame();
    /// Saves the present frame as a PNG file. A relative path starts in the build's "screenshots" folder.
    void Screenshot(const std::filesystem::path& path);

    /// Runs a moment for the mix to settle, then for `seconds`, and says what came out of the speakers meanwhile.
    HeardSound Listen(double seconds);

    /// Every line of the engine log so far.
    const std::vector<std::string>& LogLines() const { return logLines; }
    bool LogContains(std::string_view text) const;
    /// The error lines since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    void Start();
    Object& FindWidget(std::string_view widget) const;
    Vector2 PointOn(Object& widget);
    void Point(PointerEvent::Action action, Vector2 position);

    WorkingFolder folder;
    std::vector<SceneInfo> scenes;
    DriverOptions options;
    Vector2 pointerPosition;
    std::vector<std::string> logLines;
    std::vector<std::string> errors;
    std::vector<float> lastFrameSound;
    std::unique_ptr<OffscreenContext> context;
    std::optional<Engine> engine;
};

}  // namespace vorlis
