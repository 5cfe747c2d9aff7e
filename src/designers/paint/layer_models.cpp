/*
 * Turns clicks on rows into colour and texture changes on the parts. SpawnItems makes a row for
 * each layer of one part, and AdoptRows then takes over their count and settles the chosen layer.
 * In the colour model a click opens the picker; in the textured one it replaces the layer rows
 * with textures, and picking a texture applies it and brings the layer rows back. The models draw
 * into a shared view, so statusWork has to be off in those that are not in use.
 */
#include "designers/paint/layer_models.h"

#include <algorithm>

#include "core/catalogue/resource_loader.h"
#include "designers/paint/layer_rows_view.h"
#include "designers/window/select_detail_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"

namespace vorlis {
namespace {

template <class Capability>
Capability* As(const DetailItemInEditor& item) {
    // Casts across from the part to an interface it may implement; the result is null if it does
    // not.
    return dynamic_cast<Capability*>(item.detail.Get());
}

/// The part, if it has that capability with at least so many layers.
template <class Capability>
Capability* WithLayers(const DetailItemInEditor& item, int layerCount) {
    auto* part = As<Capability>(item);
    return part && part->GetColorLayerCount() >= layerCount ? part : nullptr;
}

}  // namespace

void LayerEditModel::SetColorForDetails(std::span<const DetailItemInEditor> items) const {
    if (!statusWork) return;
    const Color color = layerColorPicker.GetColor();
    for (const DetailItemInEditor& item : items) {
        // With rows made for three layers, a part that has two is skipped even when the chosen
        // layer is the first.
        if (auto* part = WithLayers<IChangeColor>(item, selectDetailLayerCount)) part->SetColor(color, selectLayer);
    }
    // While textures are listed, the row at this index stands for a texture, not for the layer,
    // and must keep its white tint.
    if (!statusSelectNewtexture) changeTextureColorView.ChangeItem(selectLayer, color);
}

void LayerEditModel::DestroyItemsAndStopEdit() {
    statusWork = false;
    changeTextureColorView.ClearItemsUi();
}

void LayerEditModel::AdoptRows(const DetailItemInEditor& item) {
    // Counts the rows on show, so the view must hold the part's layer rows and nothing else. With
    // two rows, a chosen layer 1 is kept, while 3 falls back to 0.
    selectDetailLayerCount = changeTextureColorView.ShownCount();
    ChooseLayer(selectLayer < selectDetailLayerCount ? selectLayer : 0, item);
}

void LayerEditModel::ChooseLayer(int layer, const DetailItemInEditor& item) {
    selectLayer = layer;
    changeTextureColorView.MarkItem(layer);
    // Comes after selectLayer is set, because the picker is loaded with the colour of that layer.
    SetColorForColorPicker(item);
}

void LayerEditModel::SetColorForColorPicker(const DetailItemInEditor& item) const {
    const auto* part = As<IChangeColor>(item);
    if (statusWork && part) layerColorPicker.SetColor(part->GetColor(selectLayer));
}

void ChangeDetailMultipleColorModel::SpawnItems(const DetailItemInEditor& item,
                                                const std::shared_ptr<Sprite>& notTextureSprite,
                                                Button& buttonOpenColorPicker) {
    statusWork = true;
    // The item must support IChangeColor, as the cast is not checked here; the controller tests
    // this before the call.
    const IChangeColor& part = *As<IChangeColor>(item);
    for (int layer = 0; layer < part.GetColorLayerCount(); ++layer) {
        changeTextureColorView.SpawnItem(
            notTextureSprite, part.GetColor(layer),
            [this, layer, item, &buttonOpenColorPicker] { SelectLayer(layer, item, buttonOpenColorPicker); });
    }
    AdoptRows(item);
}

void ChangeDetailMultipleColorModel::SelectLayer(int layer, const DetailItemInEditor& item,
                                                 Button& buttonOpenColorPicker) {
    ChooseLayer(layer, item);
    buttonOpenColorPicker.Click();
}

void ChangeDetailMultipleTextureMultipleColorModel::SpawnItems(const DetailItemInEditor& item) {
    statusWork = true;
    statusSelectNewtexture = false;
    const auto* textured = As<IChangeTexture>(item);
    const auto* colored = As<IChangeColor>(item);
    // A part that takes only textures leaves here with statusWork on and no rows, so
    // SpawnTextureItems can still list textures for it. Its layer count stays 0, which lets
    // WithLayers accept parts with any number of layers.
    if (!textured || !colored) return;

    // The larger count wins: one textured layer and three coloured ones give three rows.
    for (int layer = 0; layer < std::max(textured->GetColorLayerCount(), colored->GetColorLayerCount()); ++layer) {
        const std::shared_ptr<Texture> texture = textured->GetTexture(layer);
        changeTextureColorView.SpawnItem(texture ? resourceLoader.GetSpriteByTexture(*texture) : nullptr,
                                         colored->GetColor(layer), [this, layer, item] { SelectLayer(layer, item); });
    }
    AdoptRows(item);
}

void ChangeDetailMultipleTextureMultipleColorModel::SelectLayer(int layer, const DetailItemInEditor& item) {
    // The layer has to be chosen first, since the texture list marks the texture that this layer
    // has now.
    ChooseLayer(layer, item);
    SpawnTextureItems(TypeTexture::All);
}

void ChangeDetailMultipleTextureMultipleColorModel::SpawnTextureItems(TypeTexture type) {
    if (!statusWork) return;
    statusSelectNewtexture = true;
    changeTextureColorView.ClearItemsUi();

    // One snapshot of the selection, shared by the callbacks of all rows, so that the vector is
    // not copied for each texture.
    const auto items =
        std::make_shared<std::vector<DetailItemInEditor>>(selectDetailController.GetOnlySelectedDetailItemInEditor());
    const auto* first = selectDetailController.FirstSelectedAs<IChangeTexture>();
    for (const TextureInfo::TextureItem& offer : resourceLoader.GetAllTextures()) {
        if (type != TypeTexture::All && offer._typeTexture != type) continue;
        // The callback holds a reference to the loader's entry, which must therefore outlive the
        // row's use.
        changeTextureColorView.SpawnItem(offer.icone, Color::White(),
                                         [this, items, &offer] { SetTextureForDetails(*items, offer.texture); });
        // The row was just added, so its index is the shown count less one. If the filter leaves
        // out the current texture, no row is marked.
        if (first && first->GetTexture(GetSelectLayer()) == offer.texture) {
            changeTextureColorView.MarkItem(changeTextureColorView.ShownCount() - 1);
        }
    }
}

void ChangeDetailMultipleTextureMultipleColorModel::SetTextureForDetails(std::span<const DetailItemInEditor> items,
                                                                         const std::shared_ptr<Texture>& texture) {
    for (const DetailItemInEditor& item : items) {
        auto* part = WithLayers<IChangeTexture>(item, selectDetailLayerCount);
        if (part) part->SetTexture(texture, GetSelectLayer());
    }
    // SpawnItems appends to what is shown, so without this the textures would be counted as
    // layers.
    changeTextureColorView.ClearItemsUi();
    if (!items.empty()) SpawnItems(items.front());
    SetZeroPosSpawnPerentUiItems();
}

}  // namespace vorlis
