/*
 * Adds what scenes have in common: loading overlay, sound, camera, console and captions, returned
 * as one bundle. Separate helpers add the menu buttons, the background plane and the metre grid
 * for scenes that want them.
 */
#include "content/scenes/scene_basics.h"

#include "content/scenes/console_window.h"
#include "content/scenes/scene_audio.h"
#include "content/theme/ui.h"
#include "core/localization/text_localizators.h"
#include "core/scenes/load_scene.h"
#include "designers/window/metre_grid.h"
#include "engine/physics/collider_pointer.h"

namespace vorlis {
namespace {

constexpr float gridOpacity = 0.06f;
constexpr float percentageSize = 56;

Camera& AddCamera(Scene& scene) {
    auto& camera = scene.AddObject("Main Camera").Add<Camera>();
    camera.backgroundColor = theme::designerGround;
    return camera;
}

void AddLoadingOverlay(Scene& scene) {
    const Ui screen = Ui::OnScreen(scene, "Scene loader", theme::loadingOrder);
    const Ui overlay = screen.AddStrip("Loading overlay", Direction::Vertical).Fill().Justify(0.5f).Hidden();
    Text& percentage = overlay.AddHeading(Verbatim("0%")).Named("Progress").Hug();
    percentage.SetFontSize(percentageSize);
    percentage.color = theme::accent;
    // Every scene has the overlay, but not every scene's start-up subscribes its captions, so this one does that
    // itself.
    Text& caption = overlay.AddLabel(Verbatim("")).Named("Loading").Hug();
    caption.color = theme::quietText;
    screen.GetObject().Add<SimpleTextLocalizatorController>().textLocalizationItems = {{caption}, "Loading"};
    // The loader and the caption's localizer sit on the screen object, not on the overlay, so they
    // stay active while the overlay is hidden.
    screen.GetObject().Add<LoadScene>();
}

}  // namespace

SceneBasics AddSceneBasics(Scene& scene) {
    AddLoadingOverlay(scene);
    const SceneAudio audio = AddSceneAudio(scene);
    // A braced list is evaluated from left to right, so the camera and the console exist before
    // the captions are asked for.
    return {AddCamera(scene), AddConsoleWindow(scene), audio.mixer, audio.interfaceSounds, CaptionsOf(scene)};
}

void AddMenuAndConsoleButtons(const Ui& row, ConsoleLog& console) {
    row.AddButton("Designer_Menu", [] { LoadScene::Load(SceneIds::menu); });
    row.AddButton("Console", [&console] { console.ActiveConsoleWindowButton(); });
}

FonePlaneButton& AddBackgroundPlane(Scene& scene) {
    Object& plane = scene.AddObject("Background plane");
    // The scene's pointer system is told which object is the background, so the plane needs no
    // collider from this function.
    scene.System<ColliderPointer>().background = plane;
    return plane.Add<FonePlaneButton>();
}

void AddMetreGrid(Scene& scene) {
    auto& grid = scene.AddObject("Metre grid").Add<MetreGrid>();
    // White at 6 percent, on the background layer, keeps the lines faint and behind the parts.
    grid.color = Color::White().WithAlpha(gridOpacity);
    grid.sortingLayerName = sorting_layers::background;
}

}  // namespace vorlis
