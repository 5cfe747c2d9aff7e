#pragma once

#include "parts/base/material_looks.h"
#include "parts/panel/ui_detail.h"

namespace vorlis {

struct UiDetail_MatData : RecordClass<UiDetail_MatData, UiDetailData> {};
struct UiDetail_Mat_EC3Data : RecordClass<UiDetail_Mat_EC3Data, ColorLayerFields<UiDetail_MatData>> {};

/// A panel part that is one picture.
class UiDetail_Mat : public WithMaterialSprite<WithRecord<UiDetail, UiDetail_MatData>> {};

/// A panel part whose picture is a mask for three colours.
class UiDetail_Mat_EC3 : public WithColorLayers<WithRecord<UiDetail_Mat, UiDetail_Mat_EC3Data>> {};

struct UiMeshDetail_MatData : RecordClass<UiMeshDetail_MatData, PolygonFields<UiDetailData>> {};
struct UiMeshDetail_Mat_EC3T3Data : RecordClass<UiMeshDetail_Mat_EC3T3Data, TextureLayerFields<UiMeshDetail_MatData>> {
};
struct UiMeshDetail_Mat_EC3T3_DeepData
    : RecordClass<UiMeshDetail_Mat_EC3T3_DeepData, DeepLayerFields<UiMeshDetail_Mat_EC3T3Data>> {};

/// A panel plate of any outline.
class UiMeshDetail_Mat : public WithFreePolygon<WithRecord<UiDetail, UiMeshDetail_MatData>> {
public:
    int sortingOrder = panelSortingOrder;
    std::string sortingLayerName = sorting_layers::customUi;

    void Init(std::string name, int order) override {
        WithFreePolygon::Init(std::move(name), order);
        meshRenderer->sortingOrder = sortingOrder;
        meshRenderer->sortingLayerName = sortingLayerName;
    }

    void SetGunHoleOffset(Vector2 position) { GetMaterial().SetVector("_GunHoleOffset", {position, 0, 0}); }
};

/// A panel plate painted in three layers, each a colour and a texture.
class UiMeshDetail_Mat_EC3T3 : public WithTextureLayers<WithRecord<UiMeshDetail_Mat, UiMeshDetail_Mat_EC3T3Data>> {};

/// A painted panel plate whose textures can be placed as well.
class UiMeshDetail_Mat_EC3T3_Deep
    : public WithDeepLayers<WithRecord<UiMeshDetail_Mat_EC3T3, UiMeshDetail_Mat_EC3T3_DeepData>> {};

/// Puts a mesh on the panel's sorting layer the first time its object is switched on.
class SetSortingOrderMeshRenderOnEnable : public Component {
public:
    MeshRenderer* meshRenderer = nullptr;
    int sortingOrder = 0;
    std::string sortingLayerName = sorting_layers::customUi;

private:
    void OnEnable() override {
        if (std::exchange(setOrder, true)) return;
        meshRenderer->sortingOrder = sortingOrder;
        meshRenderer->sortingLayerName = sortingLayerName;
    }

    bool setOrder = false;
};

}  // namespace vorlis
