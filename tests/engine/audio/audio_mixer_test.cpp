/*
 * Plays a generated tone through audio sources and measures what comes out. Tone builds the clip,
 * PlayLoop puts it on a new looping source, and Driver::Listen reports the level of each side and
 * the frequency heard. Many levels are compared with an earlier reading from the same test, so
 * those checks do not depend on the absolute loudness.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "support/driver.h"

namespace vorlis {
namespace {

// One second holds 441 whole waves, so Tone(1) ends at the phase where it began and loops without
// a click.
constexpr float toneFrequency = 441;

SharedClip Tone(float seconds) {
    AudioClip::Sound sound;
    for (int index = 0; index < seconds * sound.sampleRate; ++index) {
        const double turns = index * toneFrequency / sound.sampleRate;
        sound.samples.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * turns)));
    }
    return std::make_shared<AudioClip>("Tone", sound);
}

// The clip may be null, which gives a source that is set to loop but has nothing of its own to
// play, as the one-shot test needs.
AudioSource& PlayLoop(Driver& driver, const SharedClip& clip) {
    auto& source = driver.GetScene().AddObject("Source").Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.Play();
    return source;
}

TEST(AudioSource, KeepsTimeByTheGameClockWithoutADevice) {
    Driver driver;
    AudioSource& source = PlayLoop(driver, Tone(1));
    driver.RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());

    source.loop = false;
    source.pitch = 2;
    source.Play();
    // At pitch 2 the one-second clip lasts half a second, so it is still playing after 0.46
    // seconds and over after 0.56.
    driver.RunSeconds(0.46);
    EXPECT_TRUE(source.IsPlaying());
    driver.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, IsHeardWithItsVolumePitchAndPan) {
    Driver driver;
    AudioSource& source = PlayLoop(driver, Tone(1));
    const HeardSound plain = driver.Listen(0.5);
    EXPECT_GT(plain.left, 0.05);
    EXPECT_NEAR(plain.left, plain.right, 0.001);
    EXPECT_NEAR(plain.frequency, toneFrequency, 5);

    source.volume = 0.5;
    source.pitch = 1.2f;
    const HeardSound changed = driver.Listen(0.5);
    EXPECT_NEAR(changed.left / plain.left, 0.5, 0.02);
    EXPECT_NEAR(changed.frequency, 1.2 * toneFrequency, 5);

    source.pan = 1;
    const HeardSound panned = driver.Listen(0.2);
    EXPECT_GT(panned.right, 4 * panned.left);

    // With values that are not numbers, the left level has to return to what it was before the
    // pan.
    source.pan = source.pitch = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NEAR(driver.Listen(0.2).left, changed.left, 0.005);
}

TEST(AudioSource, OneShotsOverlapAndNeverLoop) {
    Driver driver;
    AudioSource& source = PlayLoop(driver, nullptr);
    const SharedClip tone = Tone(1);
    source.PlayOneShot(tone);
    const float single = driver.Listen(0.2).left;

    source.Stop();
    source.PlayOneShot(tone);
    // Both copies start together and in phase, so their amplitudes add: 1 + 0.5 = 1.5 times the
    // single shot.
    source.PlayOneShot(tone, 0.5);
    EXPECT_NEAR(driver.Listen(0.2).left / single, 1.5, 0.05);

    driver.RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(driver.Listen(0.2).IsSilent());
}

TEST(AudioSource, FallsSilentWithItsObject) {
    Driver driver;
    Object& object = PlayLoop(driver, Tone(1)).GetObject();
    object.Require<AudioSource>().playOnStart = true;

    object.SetActive(false);
    EXPECT_TRUE(driver.Listen(0.1).IsSilent());
    object.SetActive(true);
    EXPECT_FALSE(driver.Listen(0.1).IsSilent());
    object.Destroy();
    EXPECT_TRUE(driver.Listen(0.1).IsSilent());
}

TEST(AudioMixer, AddsTheAttenuationsOfAGroupAndThoseAboveIt) {
    Driver driver;
    AudioMixer& mixer = GetAudioMixer();
    mixer.AddGroup("All", "", "AllVolume");
    mixer.AddGroup("Voices", "All", "VoicesVolume");
    mixer.AddGroup("Others", "All", "OthersVolume");
    PlayLoop(driver, Tone(1)).group = "Voices";
    const float full = driver.Listen(0.2).left;

    mixer.SetFloat("AllVolume", -6);
    mixer.SetFloat("VoicesVolume", -14);
    mixer.SetFloat("OthersVolume", -80);
    EXPECT_FALSE(mixer.SetFloat("Unknown", -80));
    // Decibels add along the chain: -6 and -14 make -20, and 10^(-20 / 20) = 0.1. The -80 of the
    // sibling group must not count.
    EXPECT_NEAR(driver.Listen(0.2).left / full, 0.1, 0.005);

    mixer.SetFloat("AllVolume", -80);
    EXPECT_TRUE(driver.Listen(0.2).IsSilent());
}

TEST(AudioMixer, GivesItsVoicesToTheLoudestOfMany) {
    Driver driver;
    const SharedClip tone = Tone(1);
    // Mixed all together, 2000 sources at 0.002 would add up to 4 full tones, so the low reading
    // shows that only some are heard. The louder latecomer must still get a voice, known by its
    // doubled frequency of 882.
    for (int count = 0; count < 2000; ++count) PlayLoop(driver, tone).volume = 0.002f;
    EXPECT_LT(driver.Listen(0.1).left, 0.02);

    AudioSource& latecomer = PlayLoop(driver, tone);
    latecomer.pitch = 2;
    const HeardSound heard = driver.Listen(0.3);
    EXPECT_GT(heard.left, 0.05);
    EXPECT_NEAR(heard.frequency, 2 * toneFrequency, 10);
}

}  // namespace
}  // namespace vorlis
