/*
 * Drives scenes frame by frame and records which callbacks arrive, in what order, and what happens
 * when they destroy, load or throw. Probe passes each callback's name to a function supplied by
 * the test, which may log it or act on it in the middle of the frame. Routines, signals and
 * held-back scene loads are checked through the same kind of small steps.
 */
#include <gmock/gmock.h>

#include "engine/scene/behaviour.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Reports every callback by name.
class Probe : public Behaviour {
public:
    explicit Probe(std::function<void(Probe&, std::string_view)> report) : report(std::move(report)) {}

    Injected<int> service{*this};

private:
    void OnCreate() override { report(*this, "create"); }
    void OnEnable() override { report(*this, "enable"); }
    void OnFirstFrame() override {
        report(*this, "first");
        // The routine reaches its first wait at once, so it reports one frame after "first".
        StartRoutine(Wait());
    }
    void OnPhysicsStep() override { report(*this, "step"); }
    void OnFrame() override { report(*this, "frame"); }
    void OnLateFrame() override { report(*this, "late"); }
    void OnDisable() override { report(*this, "disable"); }
    void OnDestroy() override { report(*this, "destroy"); }

    Routine Wait() {
        co_await NextFrame();
        report(*this, "routine");
    }

    std::function<void(Probe&, std::string_view)> report;
};

class NumberInstaller : public Installer {
    void InstallBindings() override { Services().BindNew<int>(7); }
};

Routine CountSeconds(int* count) {
    while (true) {
        // Counts before it waits, so the count is 1 as soon as the routine starts. The counter
        // must outlive the routine.
        ++*count;
        co_await Seconds(1);
    }
}

constexpr std::array callbacks{"create", "enable", "first", "step", "frame", "routine", "late", "disable", "destroy"};

TEST(Scene, CallsABehaviourInOrderFromCreationToDestruction) {
    std::vector<std::string> calls;
    Driver driver;
    Object& object = driver.GetScene().AddObject("Probe");
    const Ref<Probe> probe = object.Add<Probe>([&](Probe&, std::string_view call) { calls.emplace_back(call); });
    driver.RunFrames();
    object.Destroy();
    // The second call must not lead to a second "destroy". Destruction is put off: the object
    // still goes through step, frame, routine and late of the next frame, and only then is
    // disabled and destroyed.
    object.Destroy();
    EXPECT_TRUE(probe);
    driver.RunFrames(2);

    EXPECT_FALSE(probe);
    EXPECT_THAT(calls, ElementsAre("create", "enable", "first", "step", "frame", "late", "step", "frame", "routine",
                                   "late", "disable", "destroy"));
}

TEST(Scene, IsCompleteAndInstalledBeforeAnyCallback) {
    int seen = 0;
    const auto build = [&](Scene& scene) {
        // "Early" is added first, yet its "create" must already find "Late" and the number which
        // that object's installer binds. Callbacks therefore have to wait until the whole scene is
        // built.
        scene.AddObject("Early").Add<Probe>([&](Probe& probe, std::string_view call) {
            if (call == "create" && probe.GetScene().Root().Find("Late")) seen = *probe.service;
        });
        scene.AddObject("Late").Add<NumberInstaller>();
    };
    const Driver driver({{"Built", build}});
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(driver.LogContains("Scene loaded: Built"));
}

TEST(Scene, SurvivesDestroyingCreatingAndLoadingInsideEveryCallback) {
    for (const std::string_view culprit : callbacks) {
        SCOPED_TRACE(culprit);
        bool acted = false;
        Driver driver({{"First", [](Scene&) {}}, {"Second", [](Scene&) {}}});
        Object& parent = driver.GetScene().AddObject("Parent");
        const Ref<Object> watched = parent;
        parent.AddChild("Child").Add<Probe>([&](Probe& probe, std::string_view call) {
            // Marks the deed as done before doing it, because the calls below can bring on further
            // callbacks while this one is still running.
            if (call != culprit || std::exchange(acted, true)) return;
            probe.GetObject().AddChild("New").Add<Probe>([](Probe&, std::string_view) {});
            probe.Destroy();
            probe.GetObject().Destroy();
            parent.SetActive(false);
            parent.Destroy();
            GetScenes().Load(1);
        });
        driver.RunFrames(2);
        // "disable" and "destroy" do not come up by themselves in the first two frames, so the
        // parent is destroyed from outside to bring them about. For the other culprits it has
        // already gone.
        if (watched) watched->Destroy();
        driver.RunFrames(3);

        EXPECT_FALSE(watched);
        EXPECT_EQ(driver.GetScene().Name(), "Second");
    }
}

TEST(Scene, LogsAnExceptionAndGoesOnWithTheFrame) {
    for (const std::string_view culprit : {"create", "frame", "routine"}) {
        int lateFrames = 0;
        Driver driver;
        driver.GetScene().AddObject("Thrower").Add<Probe>([&](Probe&, std::string_view call) {
            if (call == "late") ++lateFrames;
            // With "frame" as culprit this throws in both frames, and "late" must still be reached
            // each time.
            if (call == culprit && lateFrames < 2) throw std::runtime_error("out of fuel");
        });
        driver.RunFrames(2);
        EXPECT_EQ(lateFrames, 2);
        EXPECT_THAT(driver.TakeErrors(), testing::Contains(HasSubstr("out of fuel")));
    }
}

TEST(Routine, RunsAtOnceWaitsInGameTimeAndEndsWithItsHandleOrObject) {
    for (const double rate : {30, 144}) {
        Driver driver(DriverOptions{.framesPerSecond = rate});
        Object& object = driver.GetScene().AddObject("Timer");
        auto& behaviour = object.Add<Behaviour>();
        int stopped = 0;
        int deactivated = 0;
        RoutineHandle handle = behaviour.StartRoutine(CountSeconds(&stopped));
        behaviour.StartRoutine(CountSeconds(&deactivated));
        EXPECT_EQ(stopped, 1);

        driver.RunSeconds(2);
        handle.Stop();
        driver.RunSeconds(1);
        object.SetActive(false);
        object.SetActive(true);
        driver.RunSeconds(2);
        // Both counters go 1, 2, 3 at 0, 1 and 2 seconds. Stopping the handle leaves the first at
        // 3, while the other reaches 4 and then ends with the deactivation; activating the object
        // again does not resume it.
        EXPECT_EQ(stopped, 3);
        EXPECT_EQ(deactivated, 4);
    }
}

TEST(Signal, ForgetsASubscriberThatIsGoneEvenInTheMiddleOfAnEvent) {
    Signal<int> signal;
    auto first = std::make_unique<Referable>();
    auto second = std::make_unique<Referable>();
    int sum = 0;
    signal.Connect(*first, [&](int value) {
        sum += value;
        // The second subscriber dies while the event is still being handed round, so its handler
        // must be skipped.
        second.reset();
    });
    signal.Connect(*second, [&](int) { ADD_FAILURE(); });
    signal.Emit(2);
    first.reset();
    // A newcomer takes over the freed slot, and must not revive the subscription.
    const Referable newcomer;
    signal.Emit(3);

    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST(SceneList, HoldsALoadBackUntilItIsAllowed) {
    Driver driver({{"First", [](Scene&) {}}, {"Second", [](Scene&) {}}});
    SceneLoad& load = GetScenes().Load(1);
    load.allowActivation = false;
    driver.RunFrames(5);
    // Progress stands at 0.9 however many frames pass, and the first scene stays current until
    // activation is allowed.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(driver.GetScene().Name(), "First");

    load.allowActivation = true;
    driver.RunFrames();
    EXPECT_EQ(driver.GetScene().Name(), "Second");
}

}  // namespace
}  // namespace vorlis
