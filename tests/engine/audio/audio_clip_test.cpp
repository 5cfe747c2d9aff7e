/*
 * Checks how clips are loaded, decoded and refused, and that the shipped loops repeat smoothly.
 * LoadClip hands out a shared clip and leaves its file unread until something asks for the
 * contents, while DecodeOgg reads at once and throws on bad data.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "support/driver.h"

namespace vorlis {
namespace {

TEST(AudioClip, DecodesAWholeFileAndIsSharedByName) {
    Driver driver;
    const SharedClip clip = LoadClip("ambient/sea_loop");

    EXPECT_EQ(clip, LoadClip("ambient/sea_loop"));
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleCount(), 16U * 44100);
    EXPECT_FLOAT_EQ(clip->Length(), 16);
}

TEST(AudioClip, IsEmptyAndReportedOnceWhenItsFileIsMissing) {
    Driver driver;
    const SharedClip clip = LoadClip("no_such_sound");
    EXPECT_TRUE(driver.TakeErrors().empty()) << "nothing is read before it is needed";

    EXPECT_EQ(clip->Length(), 0);
    // Asking again must not report the missing file a second time.
    EXPECT_EQ(clip->Length(), 0);
    EXPECT_EQ(driver.TakeErrors().size(), 1U);
}

TEST(AudioClip, RefusesWhatCannotBePlayed) {
    Driver driver;
    const std::string good = ReadFile(ResourcePath("sounds/engine/piston_loop.ogg"));
    std::string holed = good;
    // A hundred bytes in the middle are overwritten and the length stays the same, so both ends of
    // the file are intact and only the damage inside can give it away.
    holed.replace(good.size() / 2, 100, 100, 'x');

    for (const std::string& bytes : {std::string(), std::string("OggS, but no more"), good.substr(0, 200), holed}) {
        WriteFileAtomically("bad.ogg", bytes);
        EXPECT_THROW(DecodeOgg("bad.ogg"), std::runtime_error) << bytes.size() << " bytes";
    }
    EXPECT_THROW(DecodeOgg("."), std::runtime_error);
    EXPECT_THROW(AudioClip("", AudioClip::Sound{{1, 2, 3}, 0, 44100}), std::invalid_argument);
    EXPECT_THROW(AudioClip("", AudioClip::Sound{{1, 2, 3}, 1, 0}), std::invalid_argument);
}

TEST(AudioClip, EveryShippedLoopJoinsWithoutAJump) {
    int loops = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ResourcePath("sounds"))) {
        if (!file.path().stem().string().ends_with("_loop")) continue;
        const AudioClip::Sound sound = DecodeOgg(file);
        const auto& samples = sound.samples;
        const auto stride = static_cast<std::size_t>(sound.channels);

        int steepestNearby = 0;
        for (std::size_t index = stride; index < 2000; ++index) {
            steepestNearby = std::max(steepestNearby, std::abs(samples[index] - samples[index - stride]));
        }
        // The step from the last frame back to the first may be no larger than the steepest one
        // near the start. Channels are interleaved, so neighbours of one channel lie `stride`
        // samples apart.
        EXPECT_LE(std::abs(samples.front() - samples[samples.size() - stride]), steepestNearby) << file;
        ++loops;
    }
    // Without this the test would also pass if it found no loops.
    EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace vorlis
