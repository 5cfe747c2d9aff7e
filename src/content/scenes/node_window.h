#pragma once

namespace vorlis {

class ChangeNameNodeController;
class ConnectNodeController;
class IDetailList;
class InputField;
class MoveSelectNodeController;
class NodeUiBuilderController;
class Object;

/// The controllers of the designer's node window. They all live on or below `root`.
struct NodeWindow {
    /// The camera size at which the panels read best and the first of both sets are in view.
    static constexpr float viewSize = 3.2f;

    Object& root;  ///< shows and hides the panels, the links and the window's own controls together
    NodeUiBuilderController& bodyPanels;
    NodeUiBuilderController& uiPanels;
    ConnectNodeController& wiring;
    MoveSelectNodeController& mover;
    ChangeNameNodeController& renamer;
};

/// Builds the node window over the two part lists, which must outlive it. The scene must bind `ResourceLoader`,
/// `Camera`, `IInputController` and `DesignerCameraController`. It is for the scene to call the controllers' `Init`,
/// `UpdateSpawnNode` when it shows the window, and `UpdateMove` each frame while it does.
NodeWindow BuildNodeWindow(Object& parent, const IDetailList& bodyParts, const IDetailList& uiParts);

/// Makes a field rename the picked node when the player has edited it and is done.
void BindRenameField(ChangeNameNodeController& renamer, InputField& field);

}  // namespace vorlis
