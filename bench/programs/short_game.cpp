// The game in its window, which ends once the menu's first frame is shown, or with "fly" after a flight in Trainer.
#include <span>
#include <stdexcept>

#include "app/scene_list.h"
#include "core/scenes/game_cash_data_instance.h"
#include "core/scenes/load_scene.h"
#include "end_run.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/run.h"
#include "engine/ui/slider.h"
#include "nodes/controls/button_node.h"
#include "nodes/controls/toggle_switch_node.h"
#include "world/spawn/game_select_build_controller.h"

namespace vorlis {
namespace {

// Searches the nodes under the vehicle's UI object for the first one of that name and takes its
// control from there. A name that no node bears aborts, so a run with a missing control cannot
// pass for a finished flight.
template <class T>
T& Control(const GameAirplaneBuild& vehicle, std::string_view name) {
    for (const Node* node : vehicle.uiObject.GetAllInChildren<Node>()) {
        if (node->GetNodeData()->nodeName == name) return *node->GetObject().GetInChildren<T>();
    }
    std::abort();
}

/// Does in each scene what the player would.
class Player : public Behaviour {
public:
    explicit Player(bool flies) : flies(flies) {}

private:
    void OnFirstFrame() override {
        // The same behaviour is added to each scene, so it tells them apart by whether there is a
        // GameSelectBuildController.
        auto* builds = GetScene().Root().GetInChildren<GameSelectBuildController>();
        StartRoutine(builds ? Fly(*builds) : LeaveMenu());
    }

    Routine LeaveMenu() const {
        co_await NextFrame();
        // EndRun() does not return, so the world is loaded only when the run is to fly.
        if (!flies) EndRun();
        GameCashDataInstance::Instance() = {"Trainer", "Airfield"};
        LoadScene::Load("World");
    }

    static Routine Fly(const GameSelectBuildController& builds) {
        co_await NextFrame();
        if (!builds.GetSelectBuild()) std::abort();
        const GameAirplaneBuild& vehicle = *builds.GetSelectBuild();
        Control<ToggleSwitchNode>(vehicle, "Pump").OnPointerPress();
        Control<ToggleSwitchNode>(vehicle, "Ignition").OnPointerPress();
        Control<Slider>(vehicle, "Throttle").SetValue(1);
        Control<ButtonNode>(vehicle, "Start").ButtonDown();
        // The start button stays down for these 1.5 seconds, with the pump, the ignition and the
        // throttle set beforehand.
        co_await Seconds(1.5);
        Control<ButtonNode>(vehicle, "Start").ButtonUp();

        // Thrown into the air, to spare the wait for the take-off run.
        vehicle.bodyObject.GetTransform().SetXY(vehicle.bodyObject.GetTransform().XY() + Point2(0, 5));
        // Each body gets the speed, since setting one alone would leave the others at their old
        // velocity.
        for (Rigidbody2D* body : vehicle.bodyObject.GetAllInChildren<Rigidbody2D>()) body->velocity = {55, 0};
        co_await Seconds(5);
        EndRun();
    }

    bool flies = false;
};

}  // namespace
}  // namespace vorlis

int main(int count, char** arguments) {
    const bool flies = count == 2 && std::string_view(arguments[1]) == "fly";
    std::vector<vorlis::SceneInfo> scenes = vorlis::GameScenes();
    for (vorlis::SceneInfo& info : scenes) {
        // The capture moves the old function out before the assignment replaces it, so the scene
        // is still built by its own code before the player joins it.
        info.build = [build = std::move(info.build), flies](vorlis::Scene& scene) {
            build(scene);
            scene.AddObject("Player").Add<vorlis::Player>(flies);
        };
    }
    vorlis::RunInWindow("Vorlis", vorlis::Screen().size, std::move(scenes));
    // Success is reported by EndRun() alone; coming back here means that the window's loop ended
    // before the run was done.
    return EXIT_FAILURE;
}
