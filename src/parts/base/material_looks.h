/*
 * Builds part classes by stacking templates, each adding one kind of state to the base below it.
 * `WithMaterialSprite` and `WithFreePolygon` supply the material through `GetMaterial`, and the
 * layer looks above them reach it through `MaterialLayer`. The material alone holds the colours,
 * textures and placements, so saving reads them back from it and loading writes them into it.
 * `Init`, `WriteRecord` and `ReadRecord` call the base first, so state is handled from the bottom
 * of the stack up. Each look that stores something needs its fields struct in the record class
 * that `Base::Data` names.
 */
#pragma once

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
    // Sets a flag and leaves the layer colours alone, so nothing has to be put back afterwards and
    // a part saved while selected keeps its own colours.
    void Select(bool select) override { GetMaterial().SetFloat("_Select", select ? 1 : 0); }

protected:
    // Usable only after `Init` in the classes below, which dereference a renderer pointer that is
    // null until then.
    virtual Material& GetMaterial() const = 0;
};

/// One sprite, on the part's own object.
template <class Base>
class WithMaterialSprite : public WithMaterial<Base> {
public:
    void Init(std::string name, int order) override {
        Base::Init(std::move(name), order);
        // Comes after the base's `Init`, and has to be done before anything selects, colours or
        // saves the part.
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
        // Without this call the fields of the base record would not be visited, and so would be
        // missing from the stored form. The other field structs here follow the same rule.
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
        // Builds a first mesh from the outline that the template's collider came with, so a part
        // created without a record has its shape too.
        PointMeshMaker::GenerateMesh(this->GetObject());
    }

    Transform& GetDetailTransform() const override { return this->GetTransform(); }
    PolygonCollider2D& GetDetailPolygonCollider() const override {
        // Looked up on each call rather than kept, so unlike the material it does not depend on
        // `Init`.
        return this->GetObject().template Require<PolygonCollider2D>();
    }

protected:
    Material& GetMaterial() const override { return meshRenderer->GetMaterial(); }

    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        // Only the outline is stored; the mesh can be made again from it.
        data.Points = SaveOutline(GetDetailPolygonCollider());
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        LoadOutline(GetDetailPolygonCollider(), data.Points);
        // Has to follow `LoadOutline`, because the mesh is made from the collider's points. In the
        // other order the part would go on showing its earlier shape.
        PointMeshMaker::GenerateMesh(this->GetObject());
    }

    MeshRenderer* meshRenderer = nullptr;
};

template <class Base>
struct ColorLayerFields : Base {
    // One field for each index below `materialLayerCount`. Raising that count calls for another
    // field here and matching lines in the look's `WriteRecord` and `ReadRecord`; the texture and
    // placement fields below are tied to it in the same way.
    ColorSerializable color0;
    ColorSerializable color1;
    ColorSerializable color2;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("color0", color0);
        visit("color1", color1);
        visit("color2", color2);
    }
};

/// A colour for each of the material's three layers.
template <class Base>
class WithColorLayers : public Base, public IChangeColor {
public:
    // The index goes unchecked here because `MaterialLayer` does the check: with three layers, 0
    // to 2 take effect, and index 3 changes nothing and reads as white.
    void SetColor(Color color, int orderlayer) override { Layer(orderlayer).SetColor(color); }
    Color GetColor(int orderlayer) const override { return Layer(orderlayer).GetColor(); }
    int GetColorLayerCount() const override { return materialLayerCount; }

protected:
    // Makes a new view on each call. The view refers to the part's material, so it must not
    // outlive it, and it can change the material although this function is const.
    MaterialLayer Layer(int orderlayer) const { return {this->GetMaterial(), orderlayer}; }

    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        data.color0 = GetColor(0);
        data.color1 = GetColor(1);
        data.color2 = GetColor(2);
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        SetColor(data.color0.GetColor(), 0);
        SetColor(data.color1.GetColor(), 1);
        SetColor(data.color2.GetColor(), 2);
    }
};

// Already contains `ColorLayerFields`, just as `WithTextureLayers` contains `WithColorLayers`, so
// a record or part takes one of the pair and not both.
template <class Base>
struct TextureLayerFields : ColorLayerFields<Base> {
    std::string texture0;  ///< a name in the texture catalogue
    std::string texture1;
    std::string texture2;

    void Fields(FieldVisitor& visit) override {
        ColorLayerFields<Base>::Fields(visit);
        visit("texture0", texture0);
        visit("texture1", texture1);
        visit("texture2", texture2);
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
        // Names `WithColorLayers<Base>` and not `Base`, which would skip the three colours.
        WithColorLayers<Base>::WriteRecord(data);
        // Keeps only the texture's own name. `ReadRecord` looks that name up in the catalogue, so
        // the two must agree for the same texture to come back.
        data.texture0 = this->Layer(0).TextureName();
        data.texture1 = this->Layer(1).TextureName();
        data.texture2 = this->Layer(2).TextureName();
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        WithColorLayers<Base>::ReadRecord(data, resourceLoader);
        this->Layer(0).LoadTexture(data.texture0, resourceLoader);
        this->Layer(1).LoadTexture(data.texture1, resourceLoader);
        this->Layer(2).LoadTexture(data.texture2, resourceLoader);
    }
};

template <class Base>
struct DeepLayerFields : Base {
    float RotateTexture0 = 0;
    float SizeTexture0 = 1;
    Vector2Serializable OffsetTexture0;
    float DeformationTexture0 = 0;
    float RotateTexture1 = 0;
    float SizeTexture1 = 1;
    Vector2Serializable OffsetTexture1;
    float DeformationTexture1 = 0;
    float RotateTexture2 = 0;
    float SizeTexture2 = 1;
    Vector2Serializable OffsetTexture2;
    float DeformationTexture2 = 0;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("RotateTexture0", RotateTexture0);
        visit("SizeTexture0", SizeTexture0);
        visit("OffsetTexture0", OffsetTexture0);
        visit("DeformationTexture0", DeformationTexture0);
        visit("RotateTexture1", RotateTexture1);
        visit("SizeTexture1", SizeTexture1);
        visit("OffsetTexture1", OffsetTexture1);
        visit("DeformationTexture1", DeformationTexture1);
        visit("RotateTexture2", RotateTexture2);
        visit("SizeTexture2", SizeTexture2);
        visit("OffsetTexture2", OffsetTexture2);
        visit("DeformationTexture2", DeformationTexture2);
    }
};

/// A turn, size, offset and deformation for the texture of each layer.
template <class Base>
class WithDeepLayers : public Base, public IDeepEditTexture {
public:
    // This and the setters below pass the value on as given, with no limit on its range.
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
    using Base::Layer;

    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        // Four record fields take five material values, since the X and Y offsets share one
        // vector.
        Layer(0).SavePlacement(data.RotateTexture0, data.SizeTexture0, data.OffsetTexture0, data.DeformationTexture0);
        Layer(1).SavePlacement(data.RotateTexture1, data.SizeTexture1, data.OffsetTexture1, data.DeformationTexture1);
        Layer(2).SavePlacement(data.RotateTexture2, data.SizeTexture2, data.OffsetTexture2, data.DeformationTexture2);
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        Layer(0).LoadPlacement(data.RotateTexture0, data.SizeTexture0, data.OffsetTexture0, data.DeformationTexture0);
        Layer(1).LoadPlacement(data.RotateTexture1, data.SizeTexture1, data.OffsetTexture1, data.DeformationTexture1);
        Layer(2).LoadPlacement(data.RotateTexture2, data.SizeTexture2, data.OffsetTexture2, data.DeformationTexture2);
    }

private:
    // `SetSize(2, 1)` arrives here as `Size`, 2 and layer 1, and sets `_SizeLayer1` to 2. `Layer`
    // comes from the base, so this look has to stand above `WithColorLayers` or
    // `WithTextureLayers`.
    void Set(LayerValue which, float value, int orderlayer) { Layer(orderlayer).Set(which, value); }
    float Get(LayerValue which, int orderlayer) const { return Layer(orderlayer).Get(which); }
};

}  // namespace vorlis
