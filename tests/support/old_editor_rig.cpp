/*
 * Loads the earlier editor and works it by clicks at points projected from the world to the
 * screen. What came of them is read back from the scene: the selection from the movement system,
 * the build from the assembler, and the wires from the geometry of the drawn lines.
 */
#include "support/old_editor_rig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "legacy/nodes/old_node.h"
#include "legacy/saving/old_assembler_and_disassembler_buid_airplane.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {
namespace {

// The first port button of that side that contains the point wins. A point on no button gives
// "nowhere", so a stray line end shows up in a test's comparison instead of throwing.
std::string PortAt(const Object& root, Point2 position, OldTypePortNode side) {
    for (const OldNode* node : root.GetAllInChildren<OldNode>()) {
        for (const OldConnectPortNode& port : node->Ports(side)) {
            if (port.transConnectNodeButton->Contains(position)) return node->GetObject().name + "." + port.Name;
        }
    }
    return "nowhere";
}

}  // namespace

// Errors from the load and the first two frames are taken and dropped here, so a test starts
// counting from its own actions.
OldEditorRig::OldEditorRig(DriverOptions options) : WorldRig(options) {
    LoadScene("EditorOld");
    RunFrames(2);
    TakeErrors();
}

std::string OldEditorRig::FileOf(std::string_view name) {
    return fmt::format("Assets/SaveBuilds/Airplane/{}.json", name);
}

Vector2 OldEditorRig::OnScreen(Point2 position) const {
    return Get<Camera>().WorldToScreen(position);
}

std::vector<std::string> OldEditorRig::Selected() const {
    std::vector<std::string> names;
    for (const Transform* part : Find("Body window").Require<OldSelectionItemMovementSystem>().SelectedItems()) {
        names.push_back(part->GetObject().name);
    }
    return names;
}

// Any `side` other than '>' is treated as an input.
void OldEditorRig::ClickPort(const std::string& part, char side, std::string_view port) {
    const auto ports =
        Part(part).GetObject().Require<OldNode>().Ports(side == '>' ? OldTypePortNode::Output : OldTypePortNode::Input);
    const auto found = std::ranges::find(ports, port, &OldConnectPortNode::Name);
    if (found == ports.end()) throw std::logic_error(fmt::format("{} has no port {}", part, port));
    ClickAt(OnScreen(found->transConnectNodeButton->WorldCentre()));
}

std::vector<std::string> OldEditorRig::Wires() const {
    const Object& root = GetScene().Root();
    std::vector<std::string> wires;
    for (const auto& line : Find("Node window/Lines").Children()) {
        // A line's position is its middle and its width is its length, so half the width along its
        // right axis leads to either end. An unrotated line at (2, 1) that is 4 long runs from (0,
        // 1), looked up among the outputs, to (4, 1), looked up among the inputs.
        const Point2 middle = line->GetTransform().XY();
        const Point2 half(line->GetTransform().Right() * RectOf(*line).Size().x / 2.0f);
        wires.push_back(PortAt(root, middle - half, OldTypePortNode::Output) + " > " +
                        PortAt(root, middle + half, OldTypePortNode::Input));
    }
    return wires;
}

BuildAirplane OldEditorRig::Build() const {
    return Get<OldAssemblerAndDisassemblerBuidAirplane>().GetCurrentBuildAirplane();
}

// Call it with the file dialog closed: unlike `Open`, it clicks the files button without looking.
// The name field is clicked before typing so that it receives the text.
void OldEditorRig::SaveAs(std::string_view name) {
    Click("Top bar/Old_Files");
    Click("File dialog/Name");
    Type(name);
    Click("File dialog/Designer_Save");
    Click("File dialog/Saving_Close");
}

// The file is chosen first because the dialog's button then acts on that choice.
void OldEditorRig::Open(const std::string& name, std::string_view button) {
    if (!Find("File dialog").IsActive()) Click("Top bar/Old_Files");
    Click("Builds/" + name);
    Click(fmt::format("File dialog/{}", button));
}

}  // namespace vorlis
