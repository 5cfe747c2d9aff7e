#pragma once

#include "content/scenes/part_window.h"

namespace vorlis {

class SelectIconeController;

/// Adds the window's read-outs and the panels that edit its selected parts, with their controllers.
void AddWindowPanels(const PartWindow& window);

/// The template of a row in an `ImportTexturesView`.
void PictureSlotRow(Object& object);

/// Adds a row that shows a save's icon and lets the player choose another.
SelectIconeController& AddIconPicker(const Ui& column);

}  // namespace vorlis
