/*
 * Builds the read-outs that float over the stage: the popup that describes a part, the bar with
 * the mass and its centre, and the camera's view bar. Each function adds a controller, gives it
 * the texts or rectangles to fill and stores it or links it to the controllers that use it. The
 * roster must exist before the popup and the mass bar are built, and the mass bar also needs the
 * mesh editor, so the point panel comes before it.
 */
#include "content/scenes/panel_kit.h"
#include "content/scenes/tool_panels.h"
#include "designers/map/camera_readouts.h"
#include "designers/readouts/center_off_mass_controller.h"
#include "designers/readouts/description_window_controller.h"
#include "designers/readouts/total_mass_controller.h"
#include "designers/tools/mesh_edit_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"

namespace vorlis {
namespace {

constexpr float popupWidth = 320;
/// From the middle of a row of the spawn list, this clears the list.
constexpr float popupIndent = 104;
constexpr float massMarkerSize = 0.36f;
constexpr float massWidth = 128;

}  // namespace

void AddPartPopup(const PanelKit& kit) {
    const Ui frame = kit.screen.AddRow("Part popup").Hidden();
    // Above the tools and their hint, however many rows they take.
    frame.Padding({popupIndent, theme::barHeight + theme::gap, 0, PartWindow::FootHeight() + theme::gap / 2});
    frame.GetRect().Pin({0, 0});
    const Ui panel = frame.AddPanel("Panel").Width(popupWidth).Floating();
    panel.AddHeading(Verbatim("")).Named("Name");
    const Ui blocks = panel.AddColumn("Blocks");
    blocks.AddColumn("Characteristics").AddParagraph("Text");
    blocks.AddColumn("Description").AddNote(Verbatim("")).Named("Text");
    // The popup must not catch the pointer that is over what lies beneath it. The loop reaches
    // only graphics that exist by now, so anything added to the popup has to be added above this
    // line.
    for (Graphic* graphic : frame.GetObject().GetAllInChildren<Graphic>()) graphic->blocksPointer = false;

    auto* popup = kit.controllers.descriptionWindowController = &kit.root.Add<DescriptionWindowController>();
    popup->rectTransformForMove = &frame.GetRect();
    popup->windowRectTransform = &panel.GetRect();
    SpawnDetailEditorController& roster = *kit.controllers.spawnDetailEditorController;
    roster.descriptionWindowController = popup;
    // A change to the parts or to the selection can leave the popup describing something that is
    // no longer there or no longer picked, so either one closes it.
    roster.partsChanged.Connect([popup] { popup->HideWindow(); });
    kit.Selection()->selectionChanged.Connect([popup] { popup->HideWindow(); });
}

void AddMassReadouts(const PanelKit& kit) {
    SpawnDetailEditorController* roster = kit.controllers.spawnDetailEditorController;
    MeshEditController& points = *kit.controllers.meshEditController;
    const Ui bar = kit.corner.AddBar("Mass bar").Hug();

    auto* marker = points.centerOffMassController = &kit.root.Add<CenterOffMassController>();
    marker->spawnDetailEditorController = roster;
    marker->moveDetailEditorController = kit.controllers.moveDetailController;
    marker->centerOffMassTemplate = OverlayMarker("designer/centre_of_mass", massMarkerSize);
    marker->spawnPerent = &kit.root;
    marker->toggleStatus = bar.AddLatch("Readout_CentreOfMass");
    // The marker is refreshed from two sides: when the latch is switched, and when the parts
    // change while it may be on.
    marker->toggleStatus->changed.Connect([marker](bool) { marker->UpdateActive(); });
    roster->partsChanged.Connect([marker] { marker->UpdateActive(); });

    // The roster and the mesh editor share one mass controller, so a change of parts and a change
    // of shape both end in the same read-out.
    auto* mass = roster->totalMassController = points.totalMassController = &kit.root.Add<TotalMassController>();
    mass->spawnDetailEditorController = roster;
    mass->massText = bar.AddReadout("Mass").MinSize(massWidth, 0);
    mass->lableKey = "Stat_Mass";
    mass->pointKey = "Unit_kg";
}

void AddCameraReadout(const PanelKit& kit) {
    auto& readout = kit.AddController<CameraPositionDisplayController>();
    readout.text =
        kit.corner.AddBar("View bar").Padding(Insets::Sides(theme::margin, theme::gap)).Hug().AddReadout("View");
    kit.controllers.cameraPositionDisplayController = &readout;
}

}  // namespace vorlis
