/*
 * Fits a window with panels by its kind: one kit, made from the window, serves both the shared
 * panels and those of a single kind.
 */
#include "content/scenes/window_panels.h"

#include "content/scenes/panel_kit.h"
#include "content/scenes/tool_panels.h"

namespace vorlis {

void AddWindowPanels(const PartWindow& window) {
    const PanelKit kit(window);
    if (window.kind == PartWindowKind::Panel) {
        AddPlacementPanel(kit);
        AddScreenFrames(kit);
    } else if (window.kind == PartWindowKind::Map) {
        AddMapPartPanels(kit);
        AddCameraReadout(kit);
    }
    AddPointPanel(kit);
    AddPicturePanel(kit);
    AddPaintPanel(kit);
    // Kept out of the branches above because the point panel must exist first.
    if (window.kind == PartWindowKind::Body) AddMassReadouts(kit);
    if (window.kind == PartWindowKind::Map) AddSurroundingsPanel(kit);
    AddPartPopup(kit);
}

}  // namespace vorlis
