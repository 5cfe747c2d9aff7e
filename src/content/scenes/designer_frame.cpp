#include "content/scenes/designer_frame.h"

#include "core/input/fone_plane_button.h"
#include "designers/scene/designer_scene.h"

namespace vorlis {
namespace {

constexpr float longPressSeconds = 0.5f;
constexpr int topBarOrder = 10;
constexpr int dialogOrder = 100;

}  // namespace

void DesignerFrame::Serve(DesignerSceneStart& initializer, DesignerSceneStep& update) const {
    initializer.consoleLog = update.consoleLog = &basics.consoleLog;
    initializer.audioMixerInitializer = &basics.audioMixerInitializer;
    initializer.simpleAudioManager = &basics.simpleAudioManager;
    initializer.simpleTextsLocalizatorController = &basics.captions;
}

DesignerFrame AddDesignerFrame(Scene& scene) {
    const SceneBasics basics = AddSceneBasics(scene);
    FonePlaneButton& background = AddBackgroundPlane(scene);
    background.timeLongPress = longPressSeconds;

    // Each row keeps to what it holds, so that on a narrow screen none takes room that another needs. The tabs come
    // before a window's own tools, which stand beside them while that window is shown.
    const Ui bar = Ui::OnScreen(scene, "Interface", topBarOrder).AddStrip("Top bar").Dock(Edge::Top);
    AddMenuAndConsoleButtons(bar.AddRow("Left"), basics.consoleLog);
    const Ui tabs = bar.AddRow("Tabs");
    const Ui windowTools = bar.AddRow("Window tools");
    bar.AddSpacer();
    return {basics, background, windowTools, tabs, bar.AddRow("Right"), Ui::OnScreen(scene, "Dialogs", dialogOrder)};
}

}  // namespace vorlis
