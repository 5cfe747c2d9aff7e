/*
 * Checks the audio components by what they leave behind: mixer levels, source state and logged
 * errors. Every test creates a Driver first, since the components live in its scene, and sets the
 * component up before looking. Settings reach the mixer through a file, so a test writes that
 * before InitStart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/scenes/scene_audio.h"
#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/proximity_audio_camera.h"
#include "core/audio/simple_audio_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AudioMixerInitializer, AppliesStoredVolumesDownTheGroups) {
    Driver driver;
    PutFile("Assets/Data/Cache/Settings.txt", R"({"DetailsVolume": 0.75, "MusicVolume": -4, "UiVolume": 9})");
    auto& mixer = driver.GetScene().AddObject("Audio").Add<AudioMixerInitializer>();

    mixer.Init(TypePlatform::Editor);
    mixer.InitStart();

    // The missing EngineVolume counts as 0.8. Both levels fit 80 * (volume - 1) decibels: 0.8
    // gives -16, and 0.75 gives -20, a gain of 10^(-20/20) = 0.1. Stored values beyond 0 to 1 end
    // at a gain of 0 or 1.
    EXPECT_NEAR(GetAudioMixer().GetFloat("EngineVolume").value(), -16, 1e-3);
    EXPECT_NEAR(GetAudioMixer().Gain("Screw"), 0.1, 1e-4);
    EXPECT_EQ(GetAudioMixer().Gain("Music"), 0);
    EXPECT_EQ(GetAudioMixer().Gain("Ui"), 1);
}

TEST(AudioMixerInitializer, FallsBackToTheDefaultsAndComplainsOnceOfAnUnreadableFile) {
    Driver driver;
    AudioMixerInitializer& mixer = AddSceneAudio(driver.GetScene()).mixer;
    mixer.Init(TypePlatform::Editor);
    EXPECT_EQ(mixer.GetAudioSettingsData().EngineVolume, 0.8f);

    PutFile("Assets/Data/Cache/Settings.txt", R"({"MasterVolume": 0, "EngineVolume": "loud"})");
    mixer.InitStart();

    // One bad field discards the whole file: the readable MasterVolume of 0 is not taken either.
    EXPECT_EQ(mixer.GetAudioSettingsData().MasterVolume, 1);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("EngineVolume: expected a number")));
}

TEST(SimpleAudioManager, PlaysKnownTagsOnly) {
    Driver driver;
    SimpleAudioManager& sounds = AddSceneAudio(driver.GetScene()).interfaceSounds;
    sounds.Init();

    SimpleAudioManager::PlayAudio("NodeConnect");
    EXPECT_FALSE(sounds.audioSource->IsPlaying());
    SimpleAudioManager::PlayAudio("nodeConnect");
    EXPECT_TRUE(sounds.audioSource->IsPlaying());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("SimpleUiButtonsController: Audio tag 'NodeConnect' not found!"));
}

TEST(ProximityAudioCamera, FadesAndPansWithDistance) {
    Driver driver;
    Object& part = driver.GetScene().AddObject("Part");
    auto& proximity = part.Add<ProximityAudioCamera>();
    proximity.audioSource = &part.Add<AudioSource>();
    proximity.SetMainCamera(driver.GetScene().AddObject("Camera").Add<Camera>());
    proximity.SetVolume(1.7f);

    // The volume of 1.7 is cut to 1, z does not count, and 0.5 at 7.5 fits a straight fade from 5
    // to 10. Past 10 the pan is left alone, so the last case repeats the -0.75 before it and
    // depends on the order.
    const struct {
        double x;
        float volume;
        float pan;
    } cases[] = {{4, 1, 0}, {10, 0, 1}, {-7.5, 0.5f, -0.75f}, {10.01, 0, -0.75f}};
    for (const auto& at : cases) {
        part.GetTransform().SetPosition({at.x, 0, 500});
        driver.RunFrames();
        EXPECT_FLOAT_EQ(proximity.audioSource->volume, at.volume) << at.x;
        EXPECT_FLOAT_EQ(proximity.audioSource->pan, at.pan) << at.x;
    }
}

}  // namespace
}  // namespace vorlis
