#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "core/catalogue/families.h"
#include "nodes/graph/detail_item_in_editor.h"

namespace vorlis {

class Button;
class ChangeMultipleTextureMultipleColorView;
class ColorPicker;
class ResourceLoader;
class SelectDetailController;
class Sprite;
class Texture;

/// Knows which layer changes go to.
class ICanControlSelectionLayers {
public:
    virtual ~ICanControlSelectionLayers() = default;

    virtual int GetSelectLayer() const = 0;
};

/// What the ways of painting share: the chosen layer, which outlasts the selection, and its colour.
class LayerEditModel : public ICanControlSelectionLayers {
public:
    int GetSelectLayer() const final { return selectLayer; }
    bool IsWorking() const { return statusWork; }

    /// Gives the picker's colour to those of the parts that have as many layers as the one whose rows were made.
    void SetColorForDetails(std::span<const DetailItemInEditor> items) const;
    void DestroyItemsAndStopEdit();

protected:
    LayerEditModel(ChangeMultipleTextureMultipleColorView& changeTextureColorView, ColorPicker& layerColorPicker)
        : changeTextureColorView(changeTextureColorView), layerColorPicker(layerColorPicker) {}

    /// For when the rows of a part's layers have been made. A part that lacks the chosen layer starts at its first.
    void AdoptRows(const DetailItemInEditor& item);
    void ChooseLayer(int layer, const DetailItemInEditor& item);

    ChangeMultipleTextureMultipleColorView& changeTextureColorView;
    int selectDetailLayerCount = 0;
    bool statusWork = false;
    bool statusSelectNewtexture = false;  ///< the rows are textures, not layers

private:
    void SetColorForColorPicker(const DetailItemInEditor& item) const;

    ColorPicker& layerColorPicker;
    int selectLayer = 0;
};

/// Paints parts that take only colours: a layer's row opens the picker.
class ChangeDetailMultipleColorModel final : public LayerEditModel {
public:
    ChangeDetailMultipleColorModel(ChangeMultipleTextureMultipleColorView& view, ColorPicker& picker)
        : LayerEditModel(view, picker) {}

    void SpawnItems(const DetailItemInEditor& item, const std::shared_ptr<Sprite>& notTextureSprite,
                    Button& buttonOpenColorPicker);
    void SelectLayer(int layer, const DetailItemInEditor& item, Button& buttonOpenColorPicker);
};

/// Paints parts that take colours and textures: a layer's row lists the textures, and a texture leads back.
class ChangeDetailMultipleTextureMultipleColorModel : public LayerEditModel {
public:
    ChangeDetailMultipleTextureMultipleColorModel(ChangeMultipleTextureMultipleColorView& view, ColorPicker& picker,
                                                  const ResourceLoader& resourceLoader,
                                                  const SelectDetailController& selectDetailController,
                                                  std::function<void()> scrollToStart)
        : LayerEditModel(view, picker),
          resourceLoader(resourceLoader),
          selectDetailController(selectDetailController),
          SetZeroPosSpawnPerentUiItems(std::move(scrollToStart)) {}

    bool ListsTextures() const { return statusWork && statusSelectNewtexture; }

    void SpawnItems(const DetailItemInEditor& item);
    void SelectLayer(int layer, const DetailItemInEditor& item);
    /// The list acts on the parts that are selected now.
    void SpawnTextureItems(TypeTexture type);
    void SetTextureForDetails(std::span<const DetailItemInEditor> items, const std::shared_ptr<Texture>& texture);

private:
    const ResourceLoader& resourceLoader;
    const SelectDetailController& selectDetailController;
    std::function<void()> SetZeroPosSpawnPerentUiItems;
};

/// The same for parts that take only textures. They have no rows for their layers, and a chosen layer of their own.
class ChangeDetailMultipleTextureModel final : public ChangeDetailMultipleTextureMultipleColorModel {
public:
    using ChangeDetailMultipleTextureMultipleColorModel::ChangeDetailMultipleTextureMultipleColorModel;
};

}  // namespace vorlis
