#include "content/scenes/old_scene_frame.h"

#include "content/scenes/basics_driver.h"
#include "engine/physics/collider_pointer.h"
#include "engine/render/camera.h"
#include "legacy/input/old_pointer.h"
#include "legacy/tools/old_editor_camera_controller.h"

namespace vorlis {
namespace {

constexpr int topBarOrder = 10;
constexpr float zoomStep = 0.2f;  ///< of the present size

}  // namespace

void OldSceneFrame::AtStart(std::function<void()> start) const {
    view.GetObject().Require<BasicsDriver>().started.Connect(std::move(start));
}

OldSceneFrame AddOldSceneFrame(Scene& scene) {
    const SceneBasics basics = AddSceneBasics(scene);
    Object& plane = scene.AddObject("Background plane");
    scene.System<ColliderPointer>().background = plane;
    plane.Add<OldFonePlaneButton>();

    // In this order, and ahead of the windows: a selection that is dragged goes by where the camera is in this frame.
    Object& drivers = scene.AddObject("Drivers");
    drivers.Add<BasicsDriver>(basics);
    drivers.Add<OldTouchOnUI>();
    auto& view = drivers.Add<OldEditorCameraController>();

    const Ui bar = Ui::OnScreen(scene, "Interface", topBarOrder).AddStrip("Top bar").Dock(Edge::Top);
    // Each row keeps to what it holds, so that on a narrow screen none takes room that another needs.
    AddMenuAndConsoleButtons(bar.AddRow("Left"), basics.consoleLog);
    const Ui middle = bar.AddRow("Middle");
    bar.AddSpacer();
    const OldSceneFrame frame{basics, view, middle, bar.AddRow("Right")};
    const auto zooms = [&view, &size = basics.camera.orthographicSize](float step) {
        return [&view, &size, step] { view.Zoom(step * size); };
    };
    frame.right.AddButton("Old_ZoomOut", zooms(-zoomStep / (1 - zoomStep)));
    frame.right.AddButton("Old_ZoomIn", zooms(zoomStep));
    return frame;
}

}  // namespace vorlis
