/*
 * Moves between two scenes that each bind their own name as a service and hold a floor. One object
 * is marked to survive and is followed through the loads with its child, its injected service and
 * its physics; an unmarked one must vanish with its scene.
 */
#include "engine/scene/scene_list.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "support/driver.h"

namespace vorlis {
namespace {

class Traveller : public Behaviour {
public:
    int firstFrames = 0;
    std::vector<std::string> seen;

private:
    void OnFirstFrame() override { ++firstFrames; }
    void OnFrame() override { seen.push_back(*service); }

    // Read anew on each frame, so `seen` tells which scene's services the traveller is using.
    Injected<std::string> service{*this};
};

void BuildSceneWithFloor(Scene& scene) {
    scene.Services().BindNew<std::string>(scene.Name());
    scene.AddObject("Floor").Add<BoxCollider>(Vector2(20, 2), Vector2(0, -3));
}

TEST(SceneList, CarriesASurvivorOnWithItsChildrenAndItsPhysics) {
    Driver driver({{"First", BuildSceneWithFloor}, {"Second", BuildSceneWithFloor}});
    const Ref<Object> left = driver.GetScene().AddObject("Left behind");
    const Ref<Object> survivor = driver.GetScene().AddObject("Survivor");
    survivor->survivesSceneLoads = true;
    survivor->Add<Rigidbody2D>();
    survivor->Add<BoxCollider>();
    const Ref<Traveller> traveller = survivor->AddChild("Child").Add<Traveller>();
    driver.RunFrames();

    driver.LoadScene("Second");
    EXPECT_FALSE(left);
    ASSERT_TRUE(traveller);
    EXPECT_EQ(&traveller->GetScene(), &driver.GetScene());
    EXPECT_EQ(traveller->seen.front(), "First");
    EXPECT_EQ(traveller->seen.back(), "Second");

    driver.LoadScene("First");
    driver.RunSeconds(2);
    EXPECT_EQ(traveller->firstFrames, 1);
    // The floor is 2 high around y = -3, so its top is at -2, and a box 1 high comes to rest half
    // a unit above that.
    EXPECT_NEAR(survivor->GetTransform().XY().y, -1.5, 0.05);

    survivor->Destroy();
    driver.LoadScene("Second");
    EXPECT_FALSE(traveller);
}

}  // namespace
}  // namespace vorlis
