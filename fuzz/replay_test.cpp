/*
 * Plays every stored corpus file through its fuzz target, and two seeded random tours of 600
 * moves. Each target is a test of its own, and its files come from the corpus folder that bears
 * its name.
 */
#include <gtest/gtest.h>

#include "core/storage/file_names.h"
#include "engine/platform/files.h"
#include "library/random_tour.h"
#include "library/targets.h"

namespace vorlis {

void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class Corpus : public testing::TestWithParam<FuzzTarget> {};

TEST_P(Corpus, PlaysWithoutAFault) {
    const FuzzTarget& target = GetParam();
    const auto files = ListFiles(ResourcePath("../corpus").lexically_normal() / target.name);
    // Without this, a missing or misnamed folder could pass, since the loop below would have
    // nothing to play.
    ASSERT_FALSE(files.empty());

    FuzzRig game({.screenSize = FuzzTarget::screenSize});
    for (const std::filesystem::path& file : files) EXPECT_NO_THROW(target.Run(game, ReadFile(file))) << file;
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, Corpus, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()));

class RandomTour : public testing::TestWithParam<int> {};

TEST_P(RandomTour, BreaksNothingAndItsSavesLoadAgain) {
    TourLog log = PlayRandomTour(GetParam(), 600);

    EXPECT_GT(log.savesChecked, 0);
    // A tour that leaves out one of these scenes has tested too little, so it fails even when
    // nothing broke.
    for (const char* scene : {"Designer", "MapDesigner", "World"}) EXPECT_GT(log.movesByScene[scene], 0) << scene;
}

// An odd seed plays with the mouse and an even one on a touch screen.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTour, testing::Values(1, 2));

}  // namespace
}  // namespace vorlis
