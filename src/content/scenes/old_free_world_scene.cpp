/*
 * Sets up the earlier free world: a map loader with its sky, light and ambient sound, a
 * description panel, and a hint in the top frame. The objects are made while the scene is built,
 * but the description is initialised and the map loaded only in the frame's start step. If no map
 * loads, the hint says so and the console's button action is called.
 */
#include "legacy/free_world/old_free_world_scene.h"

#include "content/scenes/old_scene_frame.h"
#include "content/scenes/old_scenes.h"
#include "content/templates/map_environment.h"
#include "core/camera/follow_camera_controller.h"
#include "core/console/console_log.h"
#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "core/localization/localization_manager.h"
#include "designers/readouts/description_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "legacy/free_world/old_spawn_map_god_controller.h"
#include "legacy/tools/old_editor_camera_controller.h"

namespace vorlis {
namespace {

constexpr float startZoom = 12;
constexpr float widestZoom = 50;
constexpr float descriptionWidth = 280;

OldSpawnMapGodController& AddMapLoader(Object& world) {
    auto& loader = world.Add<OldSpawnMapGodController>();
    // Sky and light are built from the shared map templates, and `Require` expects each template
    // to have added the component that the loader needs.
    loader.spriteRendererSky = &world.AddChild("Sky", SkyTemplate).Require<SpriteRenderer>();
    loader.globalLight = &world.AddChild("Global light", GlobalLightTemplate).Require<Light2D>();
    loader.ambientAudioSource = &world.AddChild("Ambience").Add<AudioSource>();
    loader.ambientAudioSource->group = "Ambient";
    loader.ambientAudioSource->loop = true;
    return loader;
}

/// The loader places the view through a follow camera, which has nothing to follow here and gets no presses.
FollowCameraController& BindFollowCamera(Object& world) {
    // The camera and `TouchOnUI` are fetched from the scene's services, so both must be bound
    // before this is called.
    Container& services = world.GetScene().Services();
    return services.BindNew<FollowCameraController>(services.Get<Camera>(), services.Get<TouchOnUI>(),
                                                    SceneInstaller::GetInputController(), world.Add<FonePlaneButton>());
}

DescriptionController& AddDescriptionPanel(Scene& scene) {
    const Ui screen = Ui::OnScreen(scene, "Read-outs");
    const Ui panel = screen.AddPanel("Description panel").Width(descriptionWidth).Pin(Spot::BottomLeft);
    panel.AddHeading("Old_Description");
    // The controller goes on the screen's object while `descriptionObj` is the panel below it, so
    // hiding the panel does not switch off the controller.
    auto& description = screen.GetObject().Add<DescriptionController>();
    description.saveKey = "DescriptionPanelHidden";
    description.descriptionObj = &panel.GetObject();
    description.textDescription = panel.AddNote("Old_NothingSelected");
    description.panelDescription = &description.textDescription->GetRect();
    return description;
}

}  // namespace

void BuildFreeWorldOldScene(Scene& scene) {
    const OldSceneFrame frame = AddOldSceneFrame(scene);
    frame.basics.AddInstaller<OldFreeWorldSceneInstaller>();
    frame.basics.camera.orthographicSize = startZoom;
    // The view starts at a size of 12 and may widen to 50, about four times as far.
    frame.view.zoomMax = widestZoom;
    const Placed<Text> hint = frame.middle.AddLabel("Old_WorldHint");
    hint->color = theme::quietText;

    Object& world = scene.AddObject("Free world");
    world.Add<FreeWorldSceneInitializerOld>();
    world.Add<FreeWorldSceneUpdateOld>();
    OldSpawnMapGodController& loader = AddMapLoader(world);
    DescriptionController& description = AddDescriptionPanel(scene);

    frame.AtStart([&loader, &description, hint, &console = frame.basics.consoleLog] {
        description.Init();
        description.InitStart();
        // The loader places the view through this controller, so it must be set before `LoadMap`
        // runs.
        loader.followCameraController = &BindFollowCamera(loader.GetObject());
        // On success the hint keeps its first text; the two lines below are for a failed load
        // only.
        if (loader.LoadMap()) return;
        hint->SetText(Localize("Old_NoMap"));
        console.ActiveConsoleWindowButtonUseButton();
    });
}

}  // namespace vorlis
