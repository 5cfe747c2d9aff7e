/*
 * Holds the engine-wide services and runs the frame in a fixed order: scene and clock, input,
 * physics, the frame's phases and routines, destruction, and sound last. The free getters find the
 * services through one pointer, which is set while an engine exists. Drawing is a separate call,
 * and the render device is made only when it is first asked for.
 */
#include "engine/engine.h"

#include <cassert>
#include <optional>

#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider_pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"

namespace vorlis {

// Members are destroyed from last to first, so the render device and the scenes go while the run
// services, preferences and input still exist.
struct Engine::Services {
    Services(Platform& platform, EngineSettings settings)
        : platform(platform),
          screen(settings.screen),
          random(settings.seed),
          preferences((platform.IsAndroid() ? platform.PersistentDataPath() : "Assets") / "Preferences.json"),
          scenes(std::move(settings.scenes)) {}

    Platform& platform;
    Screen screen;
    Clock clock;
    Input input;
    Random random;
    Preferences preferences;
    Container runServices;
    SceneList scenes;
    std::optional<RenderDevice> device;
};

namespace {

// Does not own what it points to; the engine does.
Engine::Services* current = nullptr;

Engine::Services& Current() {
    assert(current && "no engine is running");
    return *current;
}

void StepPhysics(Scene& scene) {
    // Runs before the world moves, so what behaviours change here counts in the same step.
    scene.RunPhase(Phase::PhysicsStep);
    const Camera* camera = Camera::Main(scene);
    // Without a main camera the step gets no position.
    scene.System<PhysicsWorld>().Step(camera ? std::optional(camera->GetTransform().XY()) : std::nullopt);
}

/// The interface comes first; the colliders get the presses that it leaves.
void DeliverInput(Scene& scene) {
    auto& events = scene.System<EventSystem>();
    events.Update();

    const Input& input = GetInput();
    // The camera is looked up only for a press that the interface has left alone. A release is
    // passed on below whoever took the press.
    const Camera* camera = input.WasPrimaryPressed() && !events.TookPrimaryPress() ? Camera::Main(scene) : nullptr;
    if (camera) scene.System<ColliderPointer>().Press(camera->ScreenToWorld(input.PointerPosition()));
    if (input.WasPrimaryReleased()) scene.System<ColliderPointer>().Release();
}

}  // namespace

Engine::Engine(Platform& platform, EngineSettings settings)
    : services(std::make_unique<Services>(platform, std::move(settings))) {
    assert(!current && "another engine is running");
    // Set only once the services are complete, so their constructors cannot use the getters.
    current = services.get();
}

Engine::~Engine() {
    // The scene is unloaded while every service still exists. The pointer is cleared last, so that
    // destructors run by the reset can still reach the services that are not yet gone.
    services->scenes.Current().Unload();
    services.reset();
    current = nullptr;
}

void Engine::Start(int sceneIndex) {
    services->scenes.Activate(sceneIndex);
}

void Engine::RunFrame(double seconds) {
    services->scenes.Advance();
    // Fetched after `Advance`, so a change of scene made there already holds for this frame.
    Scene& scene = services->scenes.Current();
    services->clock.BeginFrame(seconds);
    services->input.BeginFrame();
    scene.StartNewBehaviours();
    Guarded([this] { services->platform.Poll(); });

    // Runs as often as the clock asks, which may be not at all in a short frame.
    while (services->clock.NextPhysicsStep()) {
        StepPhysics(scene);
    }

    // Comes before the frame phase, so behaviours find the effects of a press already in place.
    Guarded([&] { DeliverInput(scene); });

    scene.RunPhase(Phase::Frame);
    scene.RunRoutines();
    scene.RunPhase(Phase::LateFrame);
    scene.DestroyDoomed();
    // Comes after the destruction, as a destroyed `AudioSource` has ended its playbacks by then
    // and the mixer drops them in the same frame.
    GetAudioMixer().Update(services->clock.FrameTime());
}

void Engine::Draw() {
    Device().Draw(services->scenes.Current(), services->screen);
}

RenderDevice& Engine::Device() {
    if (!services->device) services->device.emplace();
    return *services->device;
}

void Engine::SetScreen(const Screen& screen) {
    services->screen = screen;
}

// Like the getters below, needs a running engine, and the reference must not be kept beyond that
// engine's life.
Platform& GetPlatform() {
    return Current().platform;
}

const Screen& GetScreen() {
    return Current().screen;
}

const Clock& GetClock() {
    return Current().clock;
}

Input& GetInput() {
    return Current().input;
}

Random& GetRandom() {
    return Current().random;
}

Preferences& GetPreferences() {
    return Current().preferences;
}

Container& GetRunServices() {
    return Current().runServices;
}

SceneList& GetScenes() {
    return Current().scenes;
}

}  // namespace vorlis
