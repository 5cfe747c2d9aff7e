#pragma once

#include "content/scenes/designer_frame.h"
#include "designers/scene/window_controllers.h"

namespace vorlis {

class DesignerWindow;
class UiToggle;

enum class PartWindowKind { Body, Panel, Map };

/// A designer window that holds parts, with the places that its panels go in.
struct PartWindow {
    static constexpr float stackWidth = 288;

    /// How wide the stage is on this screen, in pixels of the theme.
    static float StageWidth();
    /// Where the room that the spawn list and the stack leave begins and ends across a screen with room this wide,
    /// from its left edge, in pixels of the theme.
    static Vector2 FreeStretch(float roomWidth);
    /// How high the tools along the bottom stand, with their hint over them.
    static float FootHeight();

    PartWindowKind kind;
    Object& root;  ///< carries the controllers; shows and hides the parts and the window's interface together
    DesignerWindow& view;
    WindowControllers& controllers;
    UiToggle& grid;

    Ui screen;          ///< the window's own canvas, for what floats over the rest
    Ui stage;           ///< the room between the spawn list, the top bar and the tools
    Ui corner;          ///< a column at the stage's top left, for read-outs
    Ui viewTools;       ///< the first row of that column, for buttons and latches that concern the whole window
    Ui stack;           ///< a column of panels at the stage's top right, which scrolls when it is too long
    Ui selectionPanel;  ///< the stack's first panel, shown while something is selected
};

/// Builds the body, control-panel or map window: its spawn list, selection, tools, undo history and panels.
PartWindow AddPartWindow(const DesignerFrame& frame, PartWindowKind kind);

}  // namespace vorlis
