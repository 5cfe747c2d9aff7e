/*
 * Opens the diagnostic scenes in two languages and screen sizes, then goes through the benches and
 * the controls on their cards, looking for layout faults, missing texts and errors. A separate
 * test opens the world scene, checks that its debug marks are on, and makes sure that a return to
 * the menu finds no vehicle chosen.
 */
#include <gtest/gtest.h>

#include "bench_rig.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/game_cash_data_instance.h"
#include "engine/render/debug_draw.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "parts/flight/center_of_mass_system.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {
namespace {

/// Each diagnostic scene of benches, by name.
class BenchScene : public testing::TestWithParam<const char*> {};

// Collects names instead of pointers, so a loop that clicks through them does not depend on the
// controls outliving each click.
template <class Control>
std::vector<std::string> NamesBelow(const Object& object) {
    std::vector<std::string> names;
    for (const Control* control : object.GetAllInChildren<Control>()) names.push_back(control->GetObject().name);
    return names;
}

TEST_P(BenchScene, FitsInBothLanguagesBearsEveryButtonAndLeadsBackToTheMenu) {
    for (const auto& [language, size] : {std::pair{"English", Vector2Int(1280, 720)}, {"Russian", {1024, 768}}}) {
        Driver driver(GameScenes(), DriverOptions{.screenSize = size});
        driver.RunFrames();
        // The language is loaded before the diagnostic scene, so the scene is built with it in
        // place.
        LocalizationManager::Instance().LoadLanguage(language);
        driver.LoadScene(GetParam());
        for (const std::string& bench : NamesBelow<Toggle>(driver.Find("Benches"))) {
            SCOPED_TRACE(bench);
            driver.Click(bench);
            driver.RunSeconds(0.2);
            EXPECT_EQ(driver.LayoutFaults(), std::vector<std::string>{});
            // A bench's object name also serves as the key of its text, so a visible "Bench_"
            // means that the key was shown untranslated.
            EXPECT_FALSE(driver.Shows("Bench_")) << "a text is missing";
            for (const std::string& name : NamesBelow<Toggle>(driver.Find("Card"))) driver.Click("Card/" + name);
            // The buttons are looked up only after the toggles have been clicked, so the list fits
            // the card as it then stands.
            for (const std::string& name : NamesBelow<Button>(driver.Find("Card"))) driver.Click("Card/" + name);
            // Gives errors that come late time to appear under the bench that caused them.
            driver.RunSeconds(1);
            EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>{});
        }
        driver.Click("Designer_Menu");
        EXPECT_TRUE(driver.RunUntil([&] { return driver.GetScene().Name() == "Menu"; }, 1));
    }
}

// The last argument names each test after its scene; GoogleTest needs such names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Diagnostics, BenchScene,
                         testing::Values("DiagnosticsVehicle", "DiagnosticsServices", "DiagnosticsInterface",
                                         "DiagnosticsPhysics", "DiagnosticsShapes"),
                         [](const auto& info) { return info.param; });

TEST(DiagnosticsWorld, MarksAShippedVehicleWithoutChoosingItInTheMenu) {
    Driver driver(GameScenes());
    driver.RunFrames();
    driver.LoadScene("DiagnosticsWorld");
    driver.RunSeconds(1);
    EXPECT_TRUE(driver.GetScene().System<DebugDraw>().enabled);
    EXPECT_TRUE(driver.Get<CenterOfMassSystem>().gizmos);
    EXPECT_TRUE(driver.Get<CenterOfMassSystem>().GetObject().GetInChildren<MassDetail>()->debug);
    EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>{});
    driver.LoadScene("Menu");
    EXPECT_EQ(GameCashDataInstance::Instance().freeWorldSelectAircraft, "");
}

}  // namespace
}  // namespace vorlis
