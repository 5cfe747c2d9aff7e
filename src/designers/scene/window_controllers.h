/*
 * Holds one window's controllers in a single place, so that code for saving, starting and updating
 * can take any window and reach its tools through it. The body, the control panel and the map all
 * use this type; a first group serves all of them and the later groups belong to particular
 * windows. The pointers start as null and are used without a check, so those a window's steps call
 * must be set before the window is initialised.
 */
#pragma once

#include "engine/scene/component.h"

namespace vorlis {

// Pointers need no more than these declarations. A source file that calls a controller includes
// that controller's own header.
class AddPointController;
class BackUpController;
class BlockMoveDetailController;
class CahngeAnchorController;
class CameraPositionDisplayController;
class ChanckGeneratorEditBottomLengthController;
class ChangeDetailViewShaderController;
class ChangeTextDetailCpntroller;
class ChangeWindowPartController;
class DeepEditController;
class DescriptionWindowController;
class DuplicateDetailsController;
class EditChanckGeneratorController;
class ForegroundSortingOrderController;
class ImportTexturesController;
class InterfaceDragGuard;
class LayerChangeController;
class MeshEditController;
class MoveDetailController;
class ParallaxEffectController;
class SaveMapController;
class SelectAreaController;
class SelectAudioAmbientController;
class SelectDetailController;
class SpawnDetailEditorController;
class TransformToolsController;
class TransparencyController;

/// The controllers of one window that holds parts. They are all on the same object as this.
struct WindowControllers : Component {
    // Cleared before a window's parts are recorded or replaced.
    SelectDetailController* selectDetailController = nullptr;
    // Holds the window's parts and the counter for their ids. Saving reads its list, and a
    // replacing load empties and refills it.
    SpawnDetailEditorController* spawnDetailEditorController = nullptr;
    // Called at the end of a replacing load, once the parts are in their final depths.
    BackUpController* backUpController = nullptr;
    // Runs after the spawning controller in each frame, so that a new part can be moved at once.
    MoveDetailController* moveDetailController = nullptr;
    InterfaceDragGuard* interfaceDragGuard = nullptr;
    SelectAreaController* selectAreaController = nullptr;
    // Evens out the depths after a load, without which parts could not be raised or lowered
    // properly.
    LayerChangeController* layerChangeController = nullptr;
    TransformToolsController* transformToolsController = nullptr;
    // Brings in the parts of a map that is inserted into the present one.
    DuplicateDetailsController* duplicateDetailsController = nullptr;
    BlockMoveDetailController* blockMoveDetailController = nullptr;
    MeshEditController* meshEditController = nullptr;
    AddPointController* addPointController = nullptr;
    ChangeDetailViewShaderController* changeDetailViewShaderController = nullptr;
    ImportTexturesController* importTexturesController = nullptr;
    // The steps of all three windows may rely on the fields down to here, apart from the window's
    // own groups below.
    DescriptionWindowController* descriptionWindowController = nullptr;

    // The body's and the control panel's.
    DeepEditController* deepEditController = nullptr;

    // The body's.
    TransparencyController* transparencyController = nullptr;

    // The control panel's.
    CahngeAnchorController* cahngeAnchorController = nullptr;
    // Updated in each frame of the control panel, after the editing tools and before the last
    // ones.
    ChangeTextDetailCpntroller* changeTextDetailCpntroller = nullptr;
    ChangeWindowPartController* changeWindowPartController = nullptr;

    // The map's.
    SaveMapController* saveMapController = nullptr;
    // Read when a map is saved and set when one is loaded, besides its own start-up.
    SelectAudioAmbientController* selectAudioAmbientController = nullptr;
    CameraPositionDisplayController* cameraPositionDisplayController = nullptr;
    ParallaxEffectController* parallaxEffectController = nullptr;
    EditChanckGeneratorController* editChanckGeneratorController = nullptr;
    // Like the other fields of this group with an `UpdateStatus`, it is run in the map's frame
    // alone.
    ChanckGeneratorEditBottomLengthController* chanckGeneratorEditBottomLengthController = nullptr;
    ForegroundSortingOrderController* foregroundSortingOrderController = nullptr;
};

}  // namespace vorlis
