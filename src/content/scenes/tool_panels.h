#pragma once

// The pieces of `AddWindowPanels`. Each adds its widgets and its controllers, and binds the one to the other.

namespace vorlis {

struct PanelKit;

// In every window.
void AddPartPopup(const PanelKit& kit);
void AddPointPanel(const PanelKit& kit);
void AddPaintPanel(const PanelKit& kit);
void AddPicturePanel(const PanelKit& kit);

/// Comes after `AddPointPanel`, whose drags change the mass.
void AddMassReadouts(const PanelKit& kit);

// In the control-panel window.
void AddPlacementPanel(const PanelKit& kit);
void AddScreenFrames(const PanelKit& kit);

// In the map window.
void AddMapPartPanels(const PanelKit& kit);
void AddSurroundingsPanel(const PanelKit& kit);
void AddCameraReadout(const PanelKit& kit);

}  // namespace vorlis
