/*
 * Puts together the map designer from the shared frame and a single part window of the map kind.
 * The sky editor is taken from that window and passed to the saver and, through its sprite, to the
 * installer. Saving is wired before the drivers are added, so the controllers are complete when
 * the initializer and update steps receive them. A frame drawn over the map shows how much of it a
 * vehicle's first view takes in, and the update driver gets the controller that moves it.
 */
#include "content/scenes/map_designer_scene.h"

#include "content/scenes/part_window.h"
#include "content/scenes/save_dialogs.h"
#include "content/scenes/world_scene.h"
#include "designers/map/camera_readouts.h"
#include "designers/map/sky_edit_controller.h"
#include "designers/paint/select_icone_controller.h"
#include "designers/saving/save_map_controller.h"
#include "designers/scene/map_designer_scene.h"
#include "designers/scene/window_steps.h"
#include "designers/window/designer_window.h"
#include "engine/platform/screen.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"

namespace vorlis {
namespace {

/// All at or below a height of 0 is water, so the first view looks at the room above that.
constexpr Point2 firstViewCentre{0, 12};
// Half the height shown, so the first view reaches from 12 - 20 = -8 up to 12 + 20 = 32.
constexpr float firstViewSize = 20;

constexpr Color frameColor = Color::White().WithAlpha(0.55f);
constexpr float frameThickness = 0.08f;  ///< metres
constexpr float frameLabelUnit = 0.05f;  ///< metres to a pixel of the theme

/// Outlines how much of the map a vehicle's first view takes in.
CameraSizeFrameMoveController& AddViewFrame(Scene& scene) {
    Object& object = scene.AddObject("View frame");
    object.Add<Canvas>(sorting_layers::overlay, -1);
    // The start zoom is half a height as well, hence the doubling: a zoom of 10 at 16:9 would give
    // a frame 20 high and about 35.6 wide. The screen's aspect is read once, when the frame is
    // built.
    const Ui frame = Ui(object).Size(2 * worldStartZoom * GetScreen().Aspect(), 2 * worldStartZoom);
    Image& outline = frame.AddBox("Outline", Color::Clear()).Fill();
    outline.radius = 0;
    outline.borderColor = frameColor;
    outline.borderWidth = frameThickness;
    // The label needs a `Ui` of its own with a smaller unit. In the frame's unit, a pixel of the
    // theme would be a whole metre.
    Text& label = Ui(object, frameLabelUnit).AddNote("Map_ViewFrame").Pin(Spot::Top, Insets::All(theme::gap));
    label.color = Color::White();
    // The frame lies over the map, so it must let the pointer through to the parts beneath.
    outline.blocksPointer = label.blocksPointer = false;

    auto& controller = object.Add<CameraSizeFrameMoveController>();
    controller.rectTransform = &frame.GetRect();
    return controller;
}

void AddSaving(const DesignerFrame& frame, const PartWindow& map, SkyEditController& sky) {
    // The window's controllers and the saver point at each other, so both links are made here.
    auto* saver = map.controllers.saveMapController = &frame.dialogs.GetObject().Add<SaveMapController>();
    saver->folder = ApplicationPath::mapsFolder;
    saver->mapWindow = &map.controllers;
    saver->skyEditController = &sky;
    AddSaveDialogs(frame, *saver, {{"Saving_ReplaceAll", [saver] { return saver->SubstituteMap(); }}},
                   {{"Map_Insert", [saver] { return saver->InsertMap(); }}});
    // Keep this after `AddSaveDialogs`: it goes through `selectIconeController`, which this
    // function does not set itself.
    saver->selectIconeController->DefTexture = LoadTexture("designer/map_icon");
}

}  // namespace

void BuildMapDesignerScene(Scene& scene) {
    const DesignerFrame frame = AddDesignerFrame(scene);
    // One window, so no tabs, and no room kept for them.
    frame.tabs.Hidden();
    const PartWindow map = AddPartWindow(frame, PartWindowKind::Map);
    map.view.centre = firstViewCentre;
    map.view.viewSize = firstViewSize;
    // `AddSurroundingsPanel` puts this controller on the root of its kit, so it has to be there by
    // now.
    auto& sky = map.root.Require<SkyEditController>();
    AddSaving(frame, map, sky);

    auto& installer = frame.basics.AddInstaller<MapDesignerSceneInstaller>();
    installer.fonePlaneButton = &frame.background;
    installer.skySpriteRenderer = sky.skySpriteRenderer;

    Object& object = scene.AddObject("Map designer");
    auto& initializer = object.Add<MapDesignerSceneInitializer>();
    auto& update = object.Add<MapDesignerSceneUpdate>();
    frame.Serve(initializer, update);
    initializer.mapDesignerInitializer = &map.root.Add<MapDesignerInitializer>(map.controllers);
    update.mapDesignerUpdate = &map.root.Add<MapDesignerUpdate>(map.controllers);
    update.cameraSizeFrameMoveController = &AddViewFrame(scene);
}

}  // namespace vorlis
