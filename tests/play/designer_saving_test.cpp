/*
 * Plays the designer through its buttons and dialogs, then reads back what was stored. A typical
 * test plans a build in code, stores it, loads it in one of several modes, changes it by pointer
 * or tool, saves it under a new name and compares the records. The rig is made before a save is
 * written. Links between nodes take the same path with one more rule: they are judged when the
 * node panels of both ends are up, so the order in which windows are shown is part of what is
 * tested.
 */
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/json_data_serializer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "designers/window/back_up_controller.h"
#include "engine/render/texture.h"
#include "nodes/graph/node.h"
#include "nodes/panels/connect_node_controller.h"
#include "support/designer_rig.h"
#include "support/disk.h"

namespace vorlis {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

SaveDataFileHandlerService Saves() {
    return {TypePlatform::Editor, ApplicationPath::aircraftsFolder};
}

// The designer's own saves land in the Custom folder. A build in the Base folder is not listed
// here, although its name still counts as taken.
std::vector<std::string> OwnSaves() {
    return Saves().GetAllSavesName(TypeFolder::Custom);
}

std::string Json(const AircraftBuildData& build) {
    return JsonDataSerializer::SerializeToJsonString(build);
}

/// "Name:id" for each record, from the back to the front.
std::string Describe(const std::vector<std::unique_ptr<DetailData>>& records) {
    std::vector<std::string> stack(records.size(), "gap");
    for (const auto& record : records) {
        // Depth starts at 0 for the back and falls by one for each part in front, so a record at z
        // = -2 fills slot 2. Two records at one depth leave a "gap" in the text, and a depth
        // beyond the number of records makes at() throw.
        stack.at(static_cast<std::size_t>(-record->Position.GetVector3().z)) =
            record->NameDetail + ":" + std::to_string(record->OrderDetail);
    }
    std::string text;
    for (const std::string& part : stack) text += (text.empty() ? "" : " ") + part;
    return text;
}

/// A pump that a switch works, behind a battery.
AircraftBuildData Pumping() {
    // Ids count from 1 in each window, in the order of these calls: the pump is 1 and the battery
    // 2 on the body, and the switch is 1 on the panel. Both links end at the pump.
    BuildPlan plan;
    PlannedPart& pump = plan.Body("FuelPump", {1, 0}).NameNode("Main pump");
    plan.Wire(plan.Body("Battery", {-1, 0}), "Electricity", pump, "Electricity");
    plan.Wire(plan.Panel("Switch"), "Value", pump, "Active");
    return plan.Build();
}

TEST(DesignerLoading, EachOfTheSixWaysTakesWhatItSaysAndNoMore) {
    struct Case {
        const char* mode;
        const char* body;
        const char* panel;
        std::size_t links;
    };
    // Before the load the body holds a plate and the panel a lamp, each with id 1 and no links. A
    // replaced window shows the file's ids, while inserted parts go in front and are numbered on
    // from those present: pump 1 and battery 2 become 2 and 3. The file's links come along only
    // when everything is replaced.
    for (const Case& each : {Case{"Saving_ReplaceAll", "FuelPump:1 Battery:2", "Switch:1", 2},
                             Case{"Saving_ReplaceBody", "FuelPump:1 Battery:2", "Lamp:1", 0},
                             Case{"Saving_ReplacePanel", "Plate:1", "Switch:1", 0},
                             Case{"Saving_InsertAll", "Plate:1 FuelPump:2 Battery:3", "Lamp:1 Switch:2", 0},
                             Case{"Saving_InsertBody", "Plate:1 FuelPump:2 Battery:3", "Lamp:1", 0},
                             Case{"Saving_InsertPanel", "Plate:1", "Lamp:1 Switch:2", 0}}) {
        SCOPED_TRACE(each.mode);
        DesignerRig designer;
        WorldRig::SaveBuild("Pumping", Pumping());
        designer.Tap(designer.DragIn("Plate", {0, 0}));
        designer.Click("Designer_Panel");
        designer.DragIn("Lamp", {0, 0});

        designer.Load("Pumping", each.mode);
        designer.SaveAs("Result");
        const auto result = DesignerRig::StoredBuild("Result");
        EXPECT_EQ(Describe(result->DetailsBody), each.body);
        EXPECT_EQ(Describe(result->DetailsUi), each.panel);
        EXPECT_THAT(result->Connections, SizeIs(each.links));
        // The name given to the pump's node travels with the links: it is expected where both are
        // kept and must be gone in the other five modes.
        EXPECT_EQ(Json(*result).find("Main pump") != std::string::npos, each.links > 0);
    }
}

TEST(DesignerLoading, EveryShippedVehicleAndAPlannedOneSaveAgainToAnEqualRecord) {
    DesignerRig designer;
    WorldRig::SaveBuild("Pumping", Pumping());
    // The names are listed once, before the first save, so the "again" copies are not loaded in
    // their turn. One rig serves all the builds, which means that anything left over from one
    // would show up in the next record.
    for (const std::string& name : Saves().GetAllSavesName(TypeFolder::All)) {
        designer.Load(name);
        designer.SaveAs(name + " again");
        EXPECT_EQ(Json(*DesignerRig::StoredBuild(name + " again")), Json(*DesignerRig::StoredBuild(name))) << name;
    }
}

TEST(DesignerLoading, InsertedPartsAreSelectedAndCanBeRestackedAtOnce) {
    DesignerRig designer;
    WorldRig::SaveBuild("Pumping", Pumping());
    designer.Load("Pumping", "Saving_InsertBody");
    designer.Load("Pumping", "Saving_InsertBody");
    // The first insertion took ids 1 and 2, so the second brings in 3 and 4, and only the latest
    // arrivals are selected.
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(3, 4));
    designer.Click("Tool_Lower");
    designer.SaveAs("Result");
    // The two selected parts move back one step as a block. The order 1 2 3 4 becomes 1 3 4 2:
    // both pass battery 2 and keep their own order.
    EXPECT_EQ(Describe(DesignerRig::StoredBuild("Result")->DetailsBody), "FuelPump:1 FuelPump:3 Battery:4 Battery:2");
}

TEST(DesignerLoading, ASaveThatCannotBeHadIsReportedAndChangesNothing) {
    DesignerRig designer;
    WorldRig::SaveBuild("Broken", Pumping());
    // Saving a whole build first makes the folder that puts "Broken" in the list; only then is its
    // data replaced by text that breaks off within a string.
    PutFile(Saves().GetSavePath(TypeFolder::Custom) / "Broken/Data.txt", R"({"DetailsBody": [{"Name)");
    const DetailItemInEditor plate = designer.DragIn("Plate", {0, 0});

    designer.Click("Designer_Load");
    designer.Click("Saving_ReplaceAll");
    // No build has been picked in the dialog yet, so the load must stop here instead of clearing
    // the designer.
    EXPECT_THAT(designer.TakeErrors(), ElementsAre(HasSubstr("SelectBuild is null")));
    designer.Click("Broken");
    designer.Click("Saving_ReplaceAll");
    EXPECT_THAT(designer.TakeErrors(), ElementsAre(HasSubstr("Broken")));
    EXPECT_THAT(designer.TextOf("Load dialog/Report"), HasSubstr("could not be read"));
    // The same plate must still be there, not merely one like it, after two failed attempts to
    // replace everything.
    EXPECT_EQ(designer.Parts(), std::vector{plate});
}

TEST(DesignerLoading, ASaveEditedByHandLoadsWhatItCanAndNewPartsGetFreeIds) {
    // The largest int is the case in which counting on from the highest id would overflow.
    for (const int lastId : {40, std::numeric_limits<int>::max()}) {
        DesignerRig designer;
        BuildPlan plan;
        for (const char* part : {"Plate", "Fin", "Battery", "Nose"}) plan.Body(part, {3, 0});
        AircraftBuildData build = plan.Build();
        // The stored counter lags behind the ids in use. Trusting it would give the next part id
        // 3, whereas 41 is expected after an id of 40.
        build.currentSpawnOrderBody = 2;
        build.DetailsBody[1]->NameDetail = "Gone";
        // This record keeps a battery's data under a plate's name, so name and data no longer
        // agree. It is turned away like the one before it, whose name belongs to no part.
        build.DetailsBody[2]->NameDetail = "Plate";
        build.DetailsBody[3]->OrderDetail = lastId;
        WorldRig::SaveBuild("Edited", build);

        designer.Load("Edited");
        EXPECT_THAT(designer.TakeErrors(), ElementsAre(HasSubstr("improperly saved"), HasSubstr("improperly saved")));
        // All the records lie at (3, 0), so this area takes in whatever was loaded. Two copies
        // come out of it, which shows that two of the four records got through.
        designer.SelectArea({0, -2}, {4, 2});
        designer.Click("Tool_Copy");
        designer.Click("Tool_Lower");
        // After 40 the copies get 41 and 42. After the largest int there is nothing higher, so the
        // lowest free ids are used: 1 is taken, while 2 and 3 belonged to the records that were
        // left out.
        EXPECT_EQ(designer.SelectedIds(), (lastId == 40 ? std::vector{41, 42} : std::vector{2, 3}));
    }
}

TEST(DesignerLoading, APartThatRepeatsAnIdKeepsItsPlaceUnderANewOne) {
    DesignerRig designer;
    BuildPlan plan;
    for (const char* part : {"Battery", "FuelPump", "Fin"}) plan.Body(part, {3, 0});
    AircraftBuildData build = plan.Build();
    // Battery and pump now both claim id 1, as happens when a record is pasted twice.
    build.DetailsBody[1]->OrderDetail = 1;
    WorldRig::SaveBuild("Pasted", build);

    designer.Load("Pasted");
    designer.SaveAs("Mended");

    const auto mended = DesignerRig::StoredBuild("Mended");
    // The first holder keeps id 1. The second gets 4, one past the highest id in the file, and
    // stays between its neighbours in the stack.
    EXPECT_EQ(Describe(mended->DetailsBody), "Battery:1 FuelPump:4 Fin:3");
    EXPECT_EQ(mended->DetailsBody[1]->Position, build.DetailsBody[1]->Position);
}

TEST(DesignerLoading, PartsWithDepthsSetByHandKeepTheirOrderAndCanBeRestacked) {
    DesignerRig designer;
    BuildPlan plan;
    plan.Body("Fin", {3, 0});
    plan.Body("Nose", {-2, 0});
    AircraftBuildData build = plan.Build();
    // A higher z lies further back, so at 7.5 the nose is behind the fin at 0, even though its
    // record comes second.
    build.DetailsBody[1]->Position.Z = 7.5f;
    WorldRig::SaveBuild("Edited", build);

    designer.Load("Edited");
    const DetailItemInEditor nose = designer.Parts().at(1);
    // Loading turns uneven depths into whole steps from 0 without changing the order: the nose at
    // the back gets 0 and the fin -1. Raising the nose then swaps the two.
    EXPECT_EQ(nose.transform->Position().z, 0);
    designer.Tap(nose);
    designer.Click("Tool_Raise");
    EXPECT_EQ(nose.transform->Position().z, -1);
}

TEST(DesignerLoading, UndoPastALoadLeavesOtherKindsOfPartAloneAndKeepsIdsUnique) {
    DesignerRig designer;
    WorldRig::SaveBuild("Pumping", Pumping());
    for (const double x : {-3, 0, 3}) designer.DragIn("Plate", {x, 2});
    designer.Tap(designer.Parts().front());
    designer.Load("Pumping");
    EXPECT_THAT(designer.SelectedIds(), IsEmpty());

    while (designer.Window().backUpController->CanGoBack()) designer.Click("Designer_Undo");
    // The history still tells of plates 1, 2 and 3, but ids 1 and 2 now belong to a pump and a
    // battery. Undo must pass those over and may bring back only plate 3, after which a new part
    // has to get 4.
    designer.DragIn("Fin", {0, -2});
    designer.SaveAs("Result");
    const auto result = DesignerRig::StoredBuild("Result");
    EXPECT_EQ(Describe(result->DetailsBody), "FuelPump:1 Battery:2 Plate:3 Fin:4");
    // This is the pump's place from the file, not (-3, 2), where the plate that once had id 1
    // stood.
    EXPECT_EQ(result->DetailsBody[0]->Position.GetVector3(), Vector3(1, 0, 0));
}

TEST(DesignerSaving, ANameThatIsBlankOrTakenGetsTheTimeAndNeverReplacesASave) {
    DesignerRig designer;
    Saves().CreateSave("Shipped", std::make_shared<Texture>("icon", Pixels(1, 1)), {}, "{}", TypeFolder::Base, false);
    // Names are compared with regard to case, so "plane" is free while a second "Plane" is taken.
    // The third "Plane" finds the name with the time taken too and gets "(2)". "Shipped" counts as
    // taken although it lies in another folder than the one saved to.
    for (const char* name : {"Plane", "plane", "Plane", "Plane", "Shipped", "  ", ""}) designer.SaveAs(name);
    // The time can be written out here because the rig's clock stands still.
    EXPECT_THAT(OwnSaves(), UnorderedElementsAre("Plane", "plane", "Plane 12_34_56", "Plane 12_34_56 (2)",
                                                 "Shipped 12_34_56", "Build 12_34_56"));
}

TEST(DesignerSaving, ThePanelSaysWhetherItSaved) {
    DesignerRig designer;
    const auto report = [&](const char* name) {
        designer.Enter("Save dialog/Name", name);
        return designer.TextOf("Save dialog/Report");
    };
    designer.Click("Designer_Save");
    EXPECT_THAT(report("../Plane"), HasSubstr("slash"));
    {
        // The disk is full only as long as this object lives, so the block's end lets the last
        // save below go through.
        const FullDisk full(16);
        EXPECT_THAT(report("Plane"), HasSubstr("could not be saved"));
    }
    EXPECT_THAT(designer.TakeErrors(), SizeIs(2));
    // Neither the refused name nor the write that ran out of space may leave a save in the list.
    EXPECT_THAT(OwnSaves(), IsEmpty());
    EXPECT_THAT(report("Plane"), HasSubstr("Saved as"));
}

TEST(DesignerSaving, DeletingAsksFirst) {
    DesignerRig designer;
    designer.SaveAs("Plane");
    designer.Click("Designer_Load");
    designer.Click("Columns/Plane");
    designer.Click("Saving_Delete");
    EXPECT_EQ(designer.TextOf("Question"), "Delete 'Plane' for good?");
    designer.Click("Saving_Keep");
    EXPECT_THAT(OwnSaves(), SizeIs(1));

    // The build is still picked after the refusal, so asking again needs no new click in the list.
    designer.Click("Saving_Delete");
    designer.Click("Delete dialog/Confirm");
    EXPECT_THAT(OwnSaves(), IsEmpty());
    EXPECT_FALSE(designer.Find("Columns").Find("Plane"));
}

TEST(DesignerSaving, TheAutoSaveFollowsLeavingAndQuittingAndOutlivesAFailure) {
    DesignerRig designer;
    designer.LoadScene("Designer");
    // Leaving an empty designer must not write an auto save.
    EXPECT_THAT(OwnSaves(), IsEmpty());

    designer.DragIn("Plate", {0, 0});
    designer.LoadScene("Designer");
    designer.DragIn("Fin", {0, 0});
    {
        const FullDisk full(16);
        // Leaving is what triggers the save, so the scene has to change while the disk is full.
        // The player still gets out, with one error reported.
        designer.LoadScene("Designer");
    }
    EXPECT_THAT(designer.TakeErrors(), SizeIs(1));
    // The failed write must leave the earlier auto save whole: it holds the plate, not the fin and
    // not a half-written record.
    EXPECT_EQ(Describe(DesignerRig::StoredBuild("Auto Save")->DetailsBody), "Plate:1");

    designer.DragIn("Nose", {0, 0});
    designer.Restart();
    EXPECT_THAT(OwnSaves(), ElementsAre("Auto Save"));
    // Quitting saves as leaving does, and over the same name. The nose has id 1 because the
    // designer starts empty each time its scene is loaded.
    EXPECT_EQ(Describe(DesignerRig::StoredBuild("Auto Save")->DetailsBody), "Nose:1");
}

// Showing the node window once a part is deleted must not cost the links that undoing the deletion brings back.
TEST(DesignerNodes, ADeletedPartsLinksLastUntilASaveSoThatUndoBringsThemBack) {
    DesignerRig designer;
    WorldRig::SaveBuild("Pumping", Pumping());
    designer.Load("Pumping");
    // The battery was loaded last, so it is at the back of the list. The closing click matters: it
    // shows the node window while the part is gone, which is the moment when its link could be
    // lost.
    const auto deleteTheBattery = [&] {
        designer.Click("Designer_Body");
        designer.Tap(designer.Parts().back());
        designer.Click("Tool_Delete");
        designer.Click("Designer_Nodes");
    };
    // A reference to the controller's own list, so later checks see its state at that time and not
    // a copy from here.
    const auto& links = designer.Get<ConnectNodeController>().GetConnectNodeItemsData();

    deleteTheBattery();
    EXPECT_TRUE(designer.Shows("Main pump"));
    EXPECT_FALSE(designer.Shows("Battery"));
    designer.Click("Designer_Body");
    designer.Click("Designer_Undo");
    designer.Click("Designer_Nodes");
    EXPECT_TRUE(designer.Shows("Battery"));
    ASSERT_THAT(links, SizeIs(2));
    // A link that came back with an empty end would still count towards the two, so both of its
    // port buttons are checked as well.
    for (const ConnectNodeItemsData& link : links) EXPECT_TRUE(link.outputPortButton && link.inputPortButton);

    deleteTheBattery();
    designer.SaveAs("Result");
    EXPECT_THAT(DesignerRig::StoredBuild("Result")->Connections, SizeIs(1));
    // Saving settles the matter: the battery's link leaves the live list as well as the record,
    // and only the switch's link remains.
    EXPECT_THAT(links, SizeIs(1));
}

// A link that a Replace moves onto other parts must pass what a link made by hand passes, in the order the links were
// made. An engine's power may go to a propeller and then to a generator too, but once it goes to a
// generator, no player can give it to a propeller as well.
TEST(DesignerNodes, LinksMovedOntoOtherPartsPassTheRulesOfANewLinkInTheirOrder) {
    DesignerRig designer;
    BuildPlan first;
    const PlannedPart& engine = first.Body("PistonEngine");
    first.Wire(engine, "Kw", first.Body("Propeller", {1, 0}), "Engine kW");
    first.Wire(engine, "Kw", first.Body("Generator", {-1, 0}), "Kw");
    WorldRig::SaveBuild("Propeller first", first.Build());
    BuildPlan swapped;
    swapped.Body("PistonEngine");
    swapped.Body("Generator", {1, 0});
    swapped.Body("Propeller", {-1, 0});
    WorldRig::SaveBuild("Generator first", swapped.Build());
    // Gives the receiving id and node type of each link in stored order, and checks on the way
    // that each one starts at the engine, id 1.
    const auto linked = [](std::string_view save) {
        std::vector<std::pair<int, TypeNode>> ends;
        const auto build = DesignerRig::StoredBuild(save);
        for (const ConnectNodeItemsData& link : build->Connections) {
            EXPECT_EQ(link.outputNodeOrder, 1);
            ends.emplace_back(link.inputNodeOrder, link.inputTypeNode);
        }
        return ends;
    };

    designer.Load("Propeller first");
    designer.SaveAs("Loaded");
    EXPECT_THAT(linked("Loaded"), ElementsAre(std::pair{2, TypeNode::Screw}, std::pair{3, TypeNode::Generator}));

    // Links hold on to ids while the parts under them change. The link to 2 now reaches a
    // generator and is accepted first. The link to 3 now reaches a propeller, which the engine may
    // no longer supply, so that one falls.
    designer.Load("Generator first", "Saving_ReplaceBody");
    // The moved links are judged when the node panels come up, so the error can be read only after
    // this click.
    designer.Click("Designer_Nodes");
    EXPECT_THAT(designer.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("could not be kept"), HasSubstr("outputNodeOrder: [yellow:1]"),
                                  HasSubstr("inputNodeOrder: [yellow:3]"))));
    designer.SaveAs("Replaced");
    EXPECT_THAT(linked("Replaced"), ElementsAre(std::pair{2, TypeNode::Generator}));
}

// A link between the body and the control panel is judged once both of its ends have panels again. Until then its
// other end may be a part that the other window has yet to show, and such a link is not dropped for that.
TEST(DesignerNodes, LinksThatFitOutliveChangesInBothWindowsInAnyOrder) {
    using Step = std::function<void(DesignerRig&)>;
    const auto load = [](const char* mode) {
        return Step{[mode](DesignerRig& designer) { designer.Load("Trainer", mode); }};
    };
    const Step showNodes = [](DesignerRig& designer) { designer.Click("Designer_Nodes"); };
    // Picking a part shows its node's name, for which the control panel's node panels are brought up to date alone.
    const Step pickOnThePanel = [](DesignerRig& designer) {
        designer.Click("Designer_Panel");
        designer.Tap(designer.Roster().GetDetailByOrder(31));
    };
    // A wheel (body 1) and the brake switch (panel 31) are linked.
    const auto deleteAndUndo = [](const char* window, int id) {
        // The part is looked up by id when the step runs, because a load or an undo may have put a
        // new object in place of the old. The captured window name is a string literal and
        // outlives the step.
        return Step{[window, id](DesignerRig& designer) {
            designer.Click(window);
            designer.Tap(designer.Roster().GetDetailByOrder(id));
            // Makes sure the tap hit the intended part before it is deleted; otherwise the undo
            // would prove nothing about the link.
            EXPECT_THAT(designer.SelectedIds(), ElementsAre(id)) << window;
            designer.Click("Tool_Delete");
            designer.Click("Designer_Undo");
        }};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Step replaceBody = load("Saving_ReplaceBody");
    const Step replacePanel = load("Saving_ReplacePanel");
    const std::vector<Case> cases{
        {"Replace the body", {replaceBody}},
        {"Replace the panel", {replacePanel}},
        {"Replace the body, then the panel", {replaceBody, replacePanel}},
        {"Replace the panel, then the body", {replacePanel, replaceBody}},
        {"Replace the body, show the nodes, replace the panel", {replaceBody, showNodes, replacePanel}},
        {"Replace both, then pick a part on the panel", {replaceBody, replacePanel, pickOnThePanel}},
        {"Undo a deletion in each window", {deleteAndUndo("Designer_Body", 1), deleteAndUndo("Designer_Panel", 31)}},
        {"Replace the body and undo a deletion on the panel", {replaceBody, deleteAndUndo("Designer_Panel", 31)}},
        {"Replace both, then insert everything", {replaceBody, replacePanel, load("Saving_InsertAll")}},
    };
    // "Ui 4:0 > Body 5:2" for each link, in the order they were made.
    const auto addresses = [](std::string_view save) {
        std::vector<std::string> links;
        const auto build = DesignerRig::StoredBuild(save);
        for (const ConnectNodeItemsData& link : build->Connections) {
            links.push_back(fmt::format("{} {}:{} > {} {}:{}", EnumName(link.outputTypeWindow), link.outputNodeOrder,
                                        link.outputPortId, EnumName(link.inputTypeWindow), link.inputNodeOrder,
                                        link.inputPortId));
        }
        return links;
    };

    DesignerRig designer;
    designer.Load("Trainer");
    designer.SaveAs("Opened");
    const auto opened = addresses("Opened");
    // Guards the comparisons below, which would pass without proving anything if the vehicle had
    // no links.
    ASSERT_THAT(opened, SizeIs(39));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        designer.Load("Trainer");
        for (const Step& step : each.steps) step(designer);
        // The case's name is also the name of its save. It must therefore differ from the other
        // names, or the time would be added to it and the wrong record read, and it must contain
        // no slash.
        designer.SaveAs(each.name);
        EXPECT_THAT(designer.TakeErrors(), IsEmpty());
        // Order counts as well as content. Inserting everything adds parts under new ids but no
        // links, so even that case ends with the same list.
        EXPECT_EQ(addresses(each.name), opened);
    }
}

// A file may hold two links into one input. Once both are moved, the earlier is judged first, even while it waits for
// the control panel's panels and the later one could be judged at once; so its fall leaves the later one free.
TEST(DesignerNodes, MovedLinksAreJudgedInTheOrderTheyWereMadeWhicheverWindowComesUpFirst) {
    const auto plan = [](const char* panelPart, bool fromThePanel) {
        BuildPlan plan;
        PlannedPart& pump = plan.Body("FuelPump");
        const PlannedPart& constant = plan.Body("Constant", {1, 0});
        const PlannedPart& onThePanel = plan.Panel(panelPart);
        plan.Wire(fromThePanel ? onThePanel : constant, "Value", pump, "Active");
        return plan.Build();
    };
    for (const bool panelFirst : {false, true}) {
        SCOPED_TRACE(panelFirst ? "the panel's panels first" : "the body's panels first");
        DesignerRig designer;
        AircraftBuildData twoIntoOne = plan("Switch", true);
        // The stored order is now the switch's link first and the constant's second, both into the
        // pump's "Active".
        twoIntoOne.Connections.push_back(plan("Switch", false).Connections.front());
        WorldRig::SaveBuild("Two into one", twoIntoOne);
        WorldRig::SaveBuild("A lamp on the panel", plan("Lamp", false));

        designer.Load("Two into one");
        // The lamp takes over the switch's id 1 on the panel, where the link no longer fits.
        // Replacing the body afterwards moves the constant's link too, so both wait to be judged.
        designer.Load("A lamp on the panel", "Saving_ReplacePanel");
        designer.Load("Two into one", "Saving_ReplaceBody");
        // Picking a part on the panel brings that window's node panels up before the body's.
        // Without it, saving is what brings them up.
        if (panelFirst) {
            designer.Click("Designer_Panel");
            designer.Tap(designer.Parts().front());
        }
        designer.SaveAs("Result");
        EXPECT_THAT(designer.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("could not be kept"), HasSubstr("outputTypeWindow: [yellow:Ui]"))));
        const auto result = DesignerRig::StoredBuild("Result");
        ASSERT_THAT(result->Connections, SizeIs(1));
        // Output 2 is the constant. Had its link been judged first, it would have met an input
        // that was still taken.
        EXPECT_EQ(result->Connections.front().outputNodeOrder, 2);
    }
}

TEST(DesignerScale, TwoThousandPartsLoadMoveAsOneAndSave) {
    constexpr int columns = 50;
    constexpr int count = 2000;
    DesignerRig designer;
    BuildPlan plan;
    // Fifty columns and forty rows at a spacing of 0.05 fill x from -1 to 1.45 and y from -1 to
    // 0.95, well inside the area selected below. Each tenth part is a battery, so the load deals
    // with more than one kind.
    for (int index = 0; index < count; ++index) {
        plan.Body(index % 10 == 0 ? "Battery" : "Plate", Vector2(index % columns, index / columns) * 0.05f - 1.0f);
    }
    WorldRig::SaveBuild("Large", plan.Build());

    designer.Load("Large");
    designer.SelectArea({-4, -3}, {3, 2.5});
    EXPECT_THAT(designer.SelectedIds(), SizeIs(count));
    designer.DragBetween({0, 0}, {1, 0});
    designer.SaveAs("Moved");
    const auto moved = DesignerRig::StoredBuild("Moved");
    ASSERT_THAT(moved->DetailsBody, SizeIs(count));
    // The first part was planned at x = -1 and the whole selection was dragged by 1.
    EXPECT_NEAR(moved->DetailsBody.front()->Position.GetVector3().x, 0, 1e-4);
}

}  // namespace
}  // namespace vorlis
