#pragma once

#include <algorithm>
#include <vector>

#include "core/game_static_settings.h"
#include "core/records/value_records.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace vorlis {

/// One colour layer of a part: a graphic and the colour it has while not selected. In a record it has no graphic.
template <class Graphic>
class ItemPart {
public:
    ColorSerializable color;  ///< filled in a record only

    ItemPart() = default;
    /// Starts from the colour that the graphic has.
    explicit ItemPart(Graphic& shown) : graphic(&shown), defColor(shown.color) {}

    void SetColor(Color newColor) { graphic->color = defColor = newColor; }
    Color GetColor() const { return defColor; }
    void Select(Color selectColor) { graphic->color = selectColor; }
    void UnSelect() { graphic->color = defColor; }

    ColorSerializable Save() const { return defColor; }
    void Load(const ItemPart& other) { SetColor(other.color.GetColor()); }

    void Fields(FieldVisitor& visit) { visit("color", color); }

protected:
    Graphic* graphic = nullptr;

private:
    Color defColor;
};

/// A colour layer over a sprite.
struct SpriteRendererItemPart : ItemPart<SpriteRenderer> {
    using ItemPart::ItemPart;

    SpriteRenderer& GetSpriteRenderer() const { return *graphic; }
};

/// A colour layer over an interface image.
struct ImageItemPart : ItemPart<Image> {
    using ItemPart::ItemPart;
};

/// Whether a list of layers has one of that index.
template <class Layers>
bool HasLayer(const Layers& layers, int orderlayer) {
    return orderlayer >= 0 && orderlayer < std::ssize(layers);
}

template <class Item>
void SetItemColor(std::vector<Item>& items, Color color, int orderlayer) {
    if (HasLayer(items, orderlayer)) items[orderlayer].SetColor(color);
}

template <class Item>
Color GetItemColor(const std::vector<Item>& items, int orderlayer) {
    return HasLayer(items, orderlayer) ? items[orderlayer].GetColor() : Color::White();
}

template <class Item>
void SelectItems(std::vector<Item>& items, bool select) {
    for (Item& item : items) select ? item.Select(GameStaticSettings::SelectColor) : item.UnSelect();
}

/// The items as a record holds them: their colours, tied to no graphic.
template <class Item>
std::vector<Item> SaveItems(const std::vector<Item>& items) {
    std::vector<Item> stored(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) stored[i].color = items[i].Save();
    return stored;
}

/// Pairs the items by index, as far as both lists reach.
template <class Item>
void LoadItems(std::vector<Item>& items, const std::vector<Item>& stored) {
    for (std::size_t i = 0; i < std::min(items.size(), stored.size()); ++i) items[i].Load(stored[i]);
}

}  // namespace vorlis
