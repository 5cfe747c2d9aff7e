#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

class PanelLayout : public testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    PanelLayout() { LocalizationManager::Instance().LoadLanguage(std::get<const char*>(GetParam())); }

    void ExpectTidyAfter(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            designer.Click(control);
            designer.RunSeconds(0.2);
            EXPECT_THAT(designer.LayoutFaults(), testing::IsEmpty()) << "after " << control;
        }
    }

    DesignerRig designer{{.screenSize = {std::get<int>(GetParam()), 720}}, "Menu"};
};

TEST_P(PanelLayout, NothingOverlapsOrIsCutOff) {
    designer.LoadScene("Designer");
    ExpectTidyAfter({("Entries/" + Localize("Part_PistonEngine")).c_str()});
    designer.Tap(designer.DragIn("Plate", {-2, 0}));
    ExpectTidyAfter({"Readout_CentreOfMass", "Points_Edit", "Points_AddMarker", "Paint/Paint_Deep", "Paint/Item 1"});
    designer.Click("Designer_Nodes");
    ExpectTidyAfter({"Nodes_Cancel"});
    designer.Click("Designer_Panel");
    designer.Tap(designer.DragIn("Caption", {-2, 0}));
    ExpectTidyAfter({"Placement/Panel_WindowPart", "Window colour"});

    designer.LoadScene("MapDesigner");
    designer.DragIn("DistantGround", {0, 6});
    designer.TapAt({0, 5});
    ExpectTidyAfter({"Map_Surroundings", "Map_SkyDown"});
    ExpectTidyAfter({"Top bar/Designer_Save"});
}

INSTANTIATE_TEST_SUITE_P(EveryShapeAndLanguage, PanelLayout,
                         testing::Combine(testing::Values(960, 1280, 1600), testing::Values("English", "Russian")));

}  // namespace
}  // namespace vorlis
