/*
 * Assembles the world scene by creating components and pointing them at one another. The shared
 * basics come first, then the build controller, spawner and map loader on one world object, then
 * the rows of buttons and the context window. The initializer and the update driver come last,
 * since they are handed pointers to what was made before. The build controller is the hub that the
 * spawner, the vehicle buttons, the initializer and the driver all refer to.
 */
#include "content/scenes/world_scene.h"

#include "content/effects/effects.h"
#include "content/scenes/scene_basics.h"
#include "content/templates/map_environment.h"
#include "content/theme/ui.h"
#include "core/scenes/load_scene.h"
#include "core/widgets/toggle_adapters.h"
#include "world/panel/context_window.h"
#include "world/panel/spawn_window_part_element_controller.h"
#include "world/scene/world_scene.h"
#include "world/spawn/game_select_build_controller.h"
#include "world/spawn/selected_build_controls.h"
#include "world/spawn/spawn_build_controller.h"

namespace vorlis {
namespace {

constexpr float buttonWidth = 104;
/// What the two buttons in each top corner leave free for those of the window parts.
constexpr float cornerWidth = theme::margin + 2 * (buttonWidth + theme::gap) + theme::margin;
constexpr float contextWindowWidth = 168;
constexpr float quickTapTime = 0.2f;

/// Says what the button of a window part does when that part has no name to show.
class UnnamedButtonCaption : public Behaviour {
private:
    // Waits for the first frame because the template makes the button before a name can be filled
    // in. The name must be the button's first child; if it is empty, it is hidden and a general
    // label takes its place in the same colour.
    void OnFirstFrame() override {
        const auto& name = GetObject().Child(0).Require<Text>();
        if (!name.GetText().empty()) return;
        name.GetObject().SetActive(false);
        Ui(GetObject()).AddLabel("World_UnnamedPanel")->color = name.color;
    }
};

void AddSceneButtons(const Ui& screen, ConsoleLog& console) {
    const Ui row = screen.AddRow("Scene buttons").Pin(Spot::TopLeft);
    row.AddButton("World_Menu", [] { LoadScene::Load(SceneIds::menu); }).Width(buttonWidth);
    row.AddButton("Console", [&console] { console.ActiveConsoleWindowButton(); }).Width(buttonWidth);
}

void AddVehicleButtons(const Ui& screen, GameSelectBuildController& builds) {
    const Ui row = screen.AddRow("Vehicle buttons").Pin(Spot::TopRight);

    auto& flip = row.GetObject().Add<SelectGameBuildFlipVelocicyController>();
    flip.gameSelectBuildController = &builds;
    // The name flip is itself a reference, so the capture reaches the component on the row and not
    // a local that ends with this function.
    row.AddButton("World_Flip", [&flip] { flip.Flip(); }).Width(buttonWidth);

    auto& xRay = row.GetObject().Add<SelectGameBuildTransparencyController>();
    xRay.gameSelectBuildController = &builds;
    xRay.uiToggle = &row.AddLatch("World_XRay").Width(buttonWidth).GetObject().Add<UiToggle>();
}

SpawnWindowPartElementController& AddWindowPartButtons(const Ui& screen) {
    // With cornerWidth on either side, this row keeps clear of the corner rows: two buttons of 104
    // make 208, to which two gaps and two margins are added. Another button in a corner would need
    // a larger factor there.
    const Ui row = screen.AddRow("Window parts").Pin(Spot::Top, Insets::Sides(cornerWidth, theme::margin));
    auto& controller = row.GetObject().Add<SpawnWindowPartElementController>();
    controller.perentSpawnButtons = &row.Content();
    controller.buttonTemplate = [](Object& object) {
        Ui(object).AsButton(Verbatim("")).MinSize(theme::controlHeight, 0);
        object.Add<UnnamedButtonCaption>();
    };
    return controller;
}

}  // namespace

ActiveWindowUiElementController& AddContextWindow(const Ui& screen) {
    // This one layer holds both controllers and is also the parent under which the windows are
    // spawned.
    Object& layer = screen.AddGroup("Context windows").GetObject();
    auto& window = layer.Add<ActiveWindowUiElementController>();
    window.perentSpawnWindow = &layer;
    window.perentPanelTemplate = [](Object& object) {
        // It hangs from its top left corner, which keeps it out from under the finger that opened it.
        Ui(object).AsPanel().Padding(Insets::All(theme::gap)).Width(contextWindowWidth).GetRect().SetPivot({0, 1});
    };
    window.buttonItemTemplate = [](Object& object) { Ui(object).AsButton(Verbatim("")); };

    auto& observer = layer.Add<ActionWindowCallObserver>();
    observer.activeWindowUiElementController = &window;
    observer.timeFastClick = quickTapTime;
    // PartBuilder::PutOnPanel moves panel parts to this layer, so taps on them are left out here.
    observer.ignoreLayers = {layers::panel};
    return window;
}

void BuildWorldScene(Scene& scene) {
    const SceneBasics basics = AddSceneBasics(scene);
    basics.AddInstaller<WorldSceneInstaller>().fonePlaneButtonDesigner = &AddBackgroundPlane(scene);
    basics.camera.orthographicSize = worldStartZoom;

    Object& world = scene.AddObject("World");
    auto& builds = world.Add<GameSelectBuildController>();
    auto& spawner = world.Add<SpawnBuildController>();
    spawner.gameSelectBuildController = &builds;
    // The camera was given the same size above, so the spawner and the view start out in
    // agreement.
    spawner.startCameraZoom = worldStartZoom;
    spawner.waterSprayParticleSystemTemplate = WaterSprayEffect;
    SpawnMapController& map = AddSpawnMapController(world);

    const Ui screen = Ui::OnScreen(scene);
    AddSceneButtons(screen, basics.consoleLog);
    AddVehicleButtons(screen, builds);
    // Set only now because the row needs the screen, while the vehicle buttons needed the build
    // controller before it. It must come before the initializer is filled in, which copies this
    // pointer.
    builds.spawnWindowPartElementController = &AddWindowPartButtons(screen);
    AddContextWindow(screen);

    auto& initializer = world.Add<WorldSceneInitializer>();
    initializer.consoleLog = &basics.consoleLog;
    initializer.audioMixerInitializer = &basics.audioMixerInitializer;
    initializer.simpleAudioManager = &basics.simpleAudioManager;
    initializer.spawnBuildController = &spawner;
    initializer.gameSelectBuildController = &builds;
    initializer.spawnWindowPartElementController = builds.spawnWindowPartElementController;
    initializer.spawnMapController = &map;

    // The driver gets the same console, build controller and map loader as the initializer, so
    // both work on one set of objects.
    auto& update = world.Add<WorldSceneUpdate>();
    update.consoleLog = &basics.consoleLog;
    update.gameSelectBuildController = &builds;
    update.spawnMapController = &map;
}

}  // namespace vorlis
