#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "parts/base/detail.h"
#include "parts/base/material_layer.h"
#include "parts/base/stored_outline.h"
#include "parts/geometry/point_mesh_maker.h"

// The looks of parts that are drawn by one material. Body and panel parts differ in their base class and not in how
// they are drawn, so each look is a template over its base, with the record fields it needs beside it.

namespace vorlis {

/// A part that shows all its state through named values of one material.
template <class Base>
class WithMaterial : public Base, public ISelectDetail {
public:
    void Select(bool select) override { GetMaterial().SetFloat("_Select", select ? 1 : 0); }

protected:
    virtual Material& GetMaterial() const = 0;
};

/// One sprite, on the part's own object.
template <class Base>
class WithMaterialSprite : public WithMaterial<Base> {
public:
    void Init(std::string name, int order) override {
        Base::Init(std::move(name), order);
        spriteRenderer = &this->GetObject().template Require<SpriteRenderer>();
    }

protected:
    Material& GetMaterial() const override { return spriteRenderer->GetMaterial(); }

private:
    SpriteRenderer* spriteRenderer = nullptr;
};

template <class Base>
struct PolygonFields : Base {
    std::vector<Vector2Serializable> Points;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("Points", Points);
    }
};

/// A mesh that fills the part's polygon collider, whose points the player moves.
template <class Base>
class WithFreePolygon : public WithMaterial<Base>, public IChangeMesh, public ICanAddPointInCollider {
public:
    void Init(std::string name, int order) override {
        Base::Init(std::move(name), order);
        meshRenderer = &this->GetObject().template Require<MeshRenderer>();
        PointMeshMaker::GenerateMesh(this->GetObject());
    }

    Transform& GetDetailTransform() const override { return this->GetTransform(); }
    PolygonCollider& GetDetailPolygonCollider() const override {
        return this->GetObject().template Require<PolygonCollider>();
    }

protected:
    Material& GetMaterial() const override { return meshRenderer->GetMaterial(); }

    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        data.Points = SaveOutline(GetDetailPolygonCollider());
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        LoadOutline(GetDetailPolygonCollider(), data.Points);
        PointMeshMaker::GenerateMesh(this->GetObject());
    }

    MeshRenderer* meshRenderer = nullptr;
};

template <class Base>
struct ColorLayerFields : Base {
    std::array<ColorSerializable, materialLayerCount> colors;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("color0", colors[0]);
        visit("color1", colors[1]);
        visit("color2", colors[2]);
    }
};

/// A colour for each of the material's three layers.
template <class Base>
class WithColorLayers : public Base, public IChangeColor {
public:
    void SetColor(Color color, int orderlayer) override { Layer(orderlayer).SetColor(color); }
    Color GetColor(int orderlayer) const override { return Layer(orderlayer).GetColor(); }
    int GetColorLayerCount() const override { return materialLayerCount; }

protected:
    MaterialLayer Layer(int orderlayer) const { return {this->GetMaterial(), orderlayer}; }

    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        for (int i = 0; i < materialLayerCount; ++i) data.colors[i] = GetColor(i);
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        for (int i = 0; i < materialLayerCount; ++i) SetColor(data.colors[i].GetColor(), i);
    }
};

template <class Base>
struct TextureLayerFields : ColorLayerFields<Base> {
    std::array<std::string, materialLayerCount> textures;  ///< names in the texture catalogue

    void Fields(FieldVisitor& visit) override {
        ColorLayerFields<Base>::Fields(visit);
        visit("texture0", textures[0]);
        visit("texture1", textures[1]);
        visit("texture2", textures[2]);
    }
};

/// A colour and a catalogue texture for each layer.
template <class Base>
class WithTextureLayers : public WithColorLayers<Base>, public IChangeTexture {
public:
    void SetTexture(std::shared_ptr<Texture> texture, int orderlayer) override {
        this->Layer(orderlayer).SetTexture(std::move(texture));
    }
    std::shared_ptr<Texture> GetTexture(int orderlayer) const override { return this->Layer(orderlayer).GetTexture(); }
    int GetColorLayerCount() const override { return materialLayerCount; }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        WithColorLayers<Base>::WriteRecord(data);
        for (int i = 0; i < materialLayerCount; ++i) data.textures[i] = this->Layer(i).TextureName();
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        WithColorLayers<Base>::ReadRecord(data, resourceLoader);
        for (int i = 0; i < materialLayerCount; ++i) this->Layer(i).LoadTexture(data.textures[i], resourceLoader);
    }
};

template <class Base>
struct DeepLayerFields : Base {
    std::array<TexturePlacement, materialLayerCount> placements;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        placements[0].Visit(visit, {"RotateTexture0", "SizeTexture0", "OffsetTexture0", "DeformationTexture0"});
        placements[1].Visit(visit, {"RotateTexture1", "SizeTexture1", "OffsetTexture1", "DeformationTexture1"});
        placements[2].Visit(visit, {"RotateTexture2", "SizeTexture2", "OffsetTexture2", "DeformationTexture2"});
    }
};

/// A turn, size, offset and deformation for the texture of each layer.
template <class Base>
class WithDeepLayers : public Base, public IDeepEditTexture {
public:
    void SetRotate(float rotate, int orderlayer) override { Set(LayerValue::Rotate, rotate, orderlayer); }
    float GetRotate(int orderlayer) const override { return Get(LayerValue::Rotate, orderlayer); }
    void SetSize(float size, int orderlayer) override { Set(LayerValue::Size, size, orderlayer); }
    float GetSize(int orderlayer) const override { return Get(LayerValue::Size, orderlayer); }
    void SetOffsetX(float offstX, int orderlayer) override { Set(LayerValue::OffsetX, offstX, orderlayer); }
    float GetOffsetX(int orderlayer) const override { return Get(LayerValue::OffsetX, orderlayer); }
    void SetOffsetY(float offstY, int orderlayer) override { Set(LayerValue::OffsetY, offstY, orderlayer); }
    float GetOffsetY(int orderlayer) const override { return Get(LayerValue::OffsetY, orderlayer); }
    void SetDeformation(float deformation, int orderlayer) override {
        Set(LayerValue::Deformation, deformation, orderlayer);
    }
    float GetDeformation(int orderlayer) const override { return Get(LayerValue::Deformation, orderlayer); }
    int GetColorLayerCount() const override { return materialLayerCount; }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        for (int i = 0; i < materialLayerCount; ++i) data.placements[i] = this->Layer(i).GetPlacement();
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        for (int i = 0; i < materialLayerCount; ++i) this->Layer(i).SetPlacement(data.placements[i]);
    }

private:
    void Set(LayerValue which, float value, int orderlayer) { this->Layer(orderlayer).Set(which, value); }
    float Get(LayerValue which, int orderlayer) const { return this->Layer(orderlayer).Get(which); }
};

}  // namespace vorlis
