#include "content/scenes/scene_basics.h"

#include "content/scenes/console_window.h"
#include "content/theme/ui.h"
#include "core/scenes/load_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_pointer.h"

namespace vorlis {
namespace {

constexpr float percentageSize = 56;

Camera& AddCamera(Scene& scene) {
    auto& camera = scene.AddObject("Main Camera").Add<Camera>();
    camera.backgroundColor = theme::designerGround;
    return camera;
}

AudioMixerInitializer& AddMixer(Object& object) {
    auto& mixer = object.Add<AudioMixerInitializer>();

    // Half way down a slider is 9 dB quieter, which the ear takes for about half as loud.
    mixer.multiplyCurve = Curve::Linear({{0, 0}, {0.2f, 0.035f}, {0.5f, 0.11f}, {0.75f, 0.23f}, {0.95f, 0.5f}, {1, 1}});
    return mixer;
}

SimpleAudioManager& AddInterfaceSounds(Object& object) {
    auto& manager = object.Add<SimpleAudioManager>();
    manager.audioSource = &object.Add<AudioSource>();
    manager.audioSource->group = "Ui";
    manager.simpleAudioUiItems = {
        {theme::clickSound, LoadClip("ui/button")},
        {"detailSelectSwift", LoadClip("ui/detail_select_swift")},
        {"detailSelectLong", LoadClip("ui/detail_select_long")},
        {"detailStopMove", LoadClip("ui/detail_stop_move")},
        {"nodeSelectPort", LoadClip("ui/node_select_port")},
        {"nodeConnect", LoadClip("ui/node_connect")},
        {"nodeMove", LoadClip("ui/node_move")},
    };
    return manager;
}

void AddLoadingOverlay(Scene& scene) {
    const Ui screen = Ui::OnScreen(scene, "Scene loader", theme::loadingOrder);
    const Ui overlay = screen.AddStrip("Loading overlay", Direction::Vertical).Fill().Justify(0.5f).Hidden();
    Text& percentage = overlay.AddHeading(Verbatim("0%")).Named("Progress").Hug();
    percentage.SetFontSize(percentageSize);
    percentage.color = theme::accent;
    overlay.AddLabel("Loading").Hug()->color = theme::quietText;
    screen.GetObject().Add<LoadScene>();
}

}  // namespace

SceneBasics AddSceneBasics(Scene& scene) {
    AddLoadingOverlay(scene);
    Object& audio = scene.AddObject("Audio");
    return {AddCamera(scene), AddConsoleWindow(scene), AddMixer(audio), AddInterfaceSounds(audio), CaptionsOf(scene)};
}

FonePlaneButton& AddBackgroundPlane(Scene& scene) {
    Object& plane = scene.AddObject("Background plane");
    scene.System<ColliderPointer>().background = plane;
    return plane.Add<FonePlaneButton>();
}

}  // namespace vorlis
