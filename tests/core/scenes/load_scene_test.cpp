/*
 * Sends load requests to a running driver with two scenes: three that must fail, one that
 * succeeds, and a last one made where no loader exists. Errors gather in the driver until the end,
 * so their expected order is the order of the requests.
 */
#include "core/scenes/load_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void BuildLoader(Scene& scene) {
    Object& loader = scene.AddObject("Loader");
    loader.Add<LoadScene>();
    Object& overlay = loader.AddChild("Overlay");
    overlay.AddChild("Progress").Add<Text>();
    overlay.SetActive(false);
}

TEST(LoadScene, ChangesToAnExistingSceneBehindItsOverlay) {
    Driver driver({{"Hangar", BuildLoader}, {"Sky", [](Scene&) {}}});
    LoadScene::Load(-1);
    LoadScene::Load(2);
    LoadScene::Load("Sea");
    driver.RunFrames(5);
    EXPECT_FALSE(driver.Find("Overlay").IsActive());

    LoadScene::Load("Sky");
    EXPECT_TRUE(driver.Shows("0%"));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Shows("90%"); }, 1));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.GetScene().Name() == "Sky"; }, 1));

    // Index 0 exists, but Sky is built empty and so has no loader to carry out the change.
    LoadScene::Load(0);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("Scene with ID [cyan:-1] does not exist", HasSubstr("[cyan:2]"),
                                                 HasSubstr("[cyan:Sea]"), HasSubstr("no loader")));
}

}  // namespace
}  // namespace vorlis
