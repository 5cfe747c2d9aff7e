/*
 * Lists the diagnostic scenes and builds them: one for each family of benches, and the ordinary
 * world with debug marks added. A bench scene has its pages listed on one side, the controls on
 * the other, and the stage above the log in between. Tabs at the side give the BenchHost a plan to
 * show, and tabs in the top bar load another scene. The host's pointers are filled in while the
 * scene is built, ahead of its first frame, which uses them.
 */
#include "content/diagnostics/diagnostic_scenes.h"

#include <array>

#include "content/diagnostics/bench_families.h"
#include "content/diagnostics/bench_host.h"
#include "content/scenes/basics_driver.h"
#include "content/scenes/world_scene.h"
#include "core/scenes/game_cash_data_instance.h"
#include "core/scenes/load_scene.h"
#include "core/scenes/scene_installer.h"
#include "diagnostics/diagnostic_scene.h"
#include "diagnostics/log_view.h"
#include "diagnostics/vehicle_debug_marks.h"
#include "engine/render/debug_draw.h"

namespace vorlis {
namespace {

constexpr float listWidth = 232;
constexpr float cardWidth = 336;
constexpr float logSize = 13;
constexpr float stageShare = 3.6f;  ///< of the height, for each share of the log's

/// A scene of benches. Its name is also the key of its tab.
struct Family {
    const char* name;
    std::vector<BenchPlan> (*benches)();
};

constexpr std::array<Family, 5> families{{
    {"DiagnosticsVehicle", VehicleBenches},
    {"DiagnosticsServices", ServiceBenches},
    {"DiagnosticsInterface", InterfaceBenches},
    {"DiagnosticsPhysics", PhysicsBenches},
    {"DiagnosticsShapes", ShapeBenches},
}};
// The tab and the scene list must share this text, since a tab finds out by name whether its scene
// is the one running.
constexpr const char* markedWorld = "DiagnosticsWorld";

void AddSceneTab(const Ui& tabs, const char* name) {
    Toggle& tab = tabs.AddTab(name);
    // Silent, so that marking the current scene's tab is not taken for a request to load it again.
    tab.SetOnSilently(tabs.GetObject().GetScene().Name() == name);
    // The handler keeps the bare pointer, so the name has to outlive the tab, as the literals
    // above do.
    tab.changed.Connect([name](bool on) {
        if (on) LoadScene::Load(name);
    });
}

void AddTopBar(const Ui& screen, ConsoleLog& console, BenchHost& host) {
    const Ui bar = screen.AddStrip("Top bar").Dock(Edge::Top);
    AddMenuAndConsoleButtons(bar, console);
    const Ui tabs = bar.AddRow("Scenes").Grow().Justify(0.5f);
    for (const Family& family : families) AddSceneTab(tabs, family.name);
    AddSceneTab(tabs, markedWorld);
    bar.AddButton("Bench_Restart", [&host] { host.Restart(); });
}

Ui AddSideList(const Ui& body, std::string name, float width) {
    return body.AddStrip("Side", Direction::Vertical).Width(width).AddScroll(std::move(name)).Grow();
}

void AddBenchTabs(const Ui& list, const std::vector<BenchPlan>& plans, BenchHost& host) {
    for (const BenchPlan& plan : plans) {
        Toggle& tab = list.AddTab("Bench_" + plan.name);
        // The handler copies the plan, because the list is a temporary in BuildBenchScene and is
        // gone once the tabs are made.
        tab.changed.Connect([&host, plan](bool on) {
            if (on) host.Show(plan);
        });
        // Turned on after its handler is connected, and not silently, so that the host has a plan
        // to build on its first frame.
        if (&plan == &plans.front()) tab.SetOn(true);
    }
}

LogView& AddLogView(const Ui& column) {
    const Ui strip = column.AddStrip("Log", Direction::Vertical).Grow().Padding(Insets::Sides(0, theme::gap));
    strip.AddNote("Bench_Log");
    const Ui lines = strip.AddScroll("Log lines").Grow();
    lines.List().followsEnd = true;
    auto& log = strip.GetObject().Add<LogView>();
    log.text = lines.AddParagraph("Log text");
    log.text->style.font = Font::Mono;
    log.text->SetFontSize(logSize);
    return log;
}

void BuildBenchScene(Scene& scene, const Family& family) {
    const SceneBasics basics = AddSceneBasics(scene);
    basics.AddInstaller<SceneInstaller>();
    scene.System<DebugDraw>().enabled = true;
    AddMetreGrid(scene);

    Object& diagnostics = scene.AddObject("Diagnostics");
    diagnostics.Add<BasicsDriver>(basics);
    diagnostics.Add<DiagnosticSceneDriver>();
    auto& host = diagnostics.Add<BenchHost>();

    const Ui screen = Ui::OnScreen(scene);
    const Ui body = screen.AddRow("Body").Fill({.top = theme::barHeight}).Spacing(0);
    // The first tab calls Show here, while the host's view, log and card holder are still null.
    // That works because Show merely stores the plan as long as there is no bench.
    AddBenchTabs(AddSideList(body, "Benches", listWidth), family.benches(), host);
    const Ui middle = body.AddColumn("Middle").Grow().Spacing(0);
    // Nothing is put in this column: the host measures it to aim the camera, and hides it when the
    // stage is empty.
    host.view = &middle.AddColumn("View").Grow(stageShare).GetRect();
    host.log = &AddLogView(middle);
    host.cardHolder = &AddSideList(body, "Controls", cardWidth).Content();
    AddTopBar(screen, basics.consoleLog, host);
}

/// The world with its debug drawings showing: the vehicle and map last flown, or else a pair that ships.
void BuildMarkedWorld(Scene& scene) {
    GameCashDataInstance& choice = GameCashDataInstance::Instance();
    // The choice is shared with the rest of the program, so it is copied before the defaults go in
    // and put back when the scene unloads.
    scene.unloading.Connect([&choice, before = choice] { choice = before; });
    if (choice.freeWorldSelectAircraft.empty()) choice.freeWorldSelectAircraft = "Trainer";
    if (choice.freeWorldSelectMap.empty()) choice.freeWorldSelectMap = "Airfield";
    BuildWorldScene(scene);
    scene.AddObject("Debug marks").Add<VehicleDebugMarks>();
}

}  // namespace

std::vector<SceneInfo> DiagnosticScenes() {
    std::vector<SceneInfo> scenes;
    scenes.reserve(std::size(families) + 1);
    for (const Family& family : families) {
        // The reference stays valid after this function returns, because families has static
        // storage.
        scenes.push_back({family.name, [&family](Scene& scene) { BuildBenchScene(scene, family); }});
    }
    scenes.push_back({markedWorld, BuildMarkedWorld});
    return scenes;
}

}  // namespace vorlis
