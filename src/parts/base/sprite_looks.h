#pragma once

#include <vector>

#include "parts/base/color_change_element.h"
#include "parts/base/detail.h"
#include "parts/base/item_part.h"

// The looks of parts that are drawn by tinted graphics. Body and panel parts differ in their base class and not in how
// they are drawn, so each look is a template over its base, with the record fields it needs beside it.

namespace vorlis {

/// A sprite of a part and the colour it returns to when the part is no longer selected.
struct ItemDefColorForSelect {
    SpriteRenderer* spriteRenderer = nullptr;
    Color DefColor;
};

/// Sprites whose colours the player cannot change.
template <class Base>
class WithPlainSprites : public Base, public ISelectDetail {
public:
    std::vector<ItemDefColorForSelect> itemDefColors;

    void Select(bool select) override {
        for (const ItemDefColorForSelect& item : itemDefColors) {
            item.spriteRenderer->color = select ? GameStaticSettings::SelectColor : item.DefColor;
        }
    }

protected:
    void ShowSprites(bool show) {
        for (const ItemDefColorForSelect& item : itemDefColors) item.spriteRenderer->SetEnabled(show);
    }
};

template <class Base>
struct SpriteLayerFields : Base {
    std::vector<SpriteRendererItemPart> spriteRendererItemParts;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("spriteRendererItemParts", spriteRendererItemParts);
    }
};

/// Sprites that are a colour layer each.
template <class Base>
class WithSpriteLayers : public Base, public IChangeColor, public ISelectDetail {
public:
    std::vector<SpriteRendererItemPart> spriteRendererItemParts;

    void SetColor(Color color, int orderlayer) override { SetItemColor(spriteRendererItemParts, color, orderlayer); }
    Color GetColor(int orderlayer) const override { return GetItemColor(spriteRendererItemParts, orderlayer); }
    int GetColorLayerCount() const override { return static_cast<int>(spriteRendererItemParts.size()); }
    void Select(bool select) override { SelectItems(spriteRendererItemParts, select); }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        data.spriteRendererItemParts = SaveItems(spriteRendererItemParts);
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        LoadItems(spriteRendererItemParts, data.spriteRendererItemParts);
    }
};

template <class Base>
struct ColorElementFields : Base {
    std::vector<ColorSerializable> colorsSerializable;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("colorsSerializable", colorsSerializable);
    }
};

/// Colour elements of any kind, a layer each.
template <class Base>
class WithColorElements : public Base, public IChangeColor, public ISelectDetail {
public:
    std::vector<ColorChangeElement*> colorChangeElement;

    void SetColor(Color color, int orderlayer) override {
        if (HasLayer(colorChangeElement, orderlayer)) colorChangeElement[orderlayer]->SetColor(color);
    }

    Color GetColor(int orderlayer) const override {
        return HasLayer(colorChangeElement, orderlayer) ? colorChangeElement[orderlayer]->GetColor() : Color::White();
    }

    int GetColorLayerCount() const override { return static_cast<int>(colorChangeElement.size()); }

    void Select(bool select) override {
        for (ColorChangeElement* element : colorChangeElement) {
            select ? element->Select(GameStaticSettings::SelectColor) : element->UnSelect();
        }
    }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        for (const ColorChangeElement* element : colorChangeElement) data.colorsSerializable.push_back(element->Save());
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        for (std::size_t i = 0; i < std::min(colorChangeElement.size(), data.colorsSerializable.size()); ++i) {
            colorChangeElement[i]->Load(data.colorsSerializable[i].GetColor());
        }
    }
};

}  // namespace vorlis
