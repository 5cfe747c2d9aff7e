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

    const Ui bar = Ui::OnScreen(scene, "Interface", topBarOrder).AddStrip("Top bar").Dock(Edge::Top);
    const Ui left = bar.AddRow("Left").Grow();
    AddMenuAndConsoleButtons(left, basics.consoleLog);
    return {basics,
            background,
            left,
            bar.AddRow("Tabs"),
            bar.AddRow("Right").Grow().Justify(1),
            Ui::OnScreen(scene, "Dialogs", dialogOrder)};
}

}  // namespace vorlis
