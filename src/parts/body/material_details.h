#pragma once

#include "parts/base/material_looks.h"
#include "parts/body/see_through.h"

namespace vorlis {

struct Detail_MatData : RecordClass<Detail_MatData, SeeThroughFields> {};
struct Detail_Mat_EC3Data : RecordClass<Detail_Mat_EC3Data, ColorLayerFields<Detail_MatData>> {};

/// A body part that is one picture.
class Detail_Mat : public WithSkin<WithMaterialSprite<WithRecord<Detail, Detail_MatData>>> {};

/// A body part whose picture is a mask for three colours.
class Detail_Mat_EC3 : public WithColorLayers<WithRecord<Detail_Mat, Detail_Mat_EC3Data>> {};

struct MeshDetail_MatData : RecordClass<MeshDetail_MatData, PolygonFields<SeeThroughFields>> {};
struct MeshDetail_Mat_EC3T3Data : RecordClass<MeshDetail_Mat_EC3T3Data, TextureLayerFields<MeshDetail_MatData>> {};
struct MeshDetail_Mat_EC3T3_DeepData
    : RecordClass<MeshDetail_Mat_EC3T3_DeepData, DeepLayerFields<MeshDetail_Mat_EC3T3Data>> {};

/// A plate of any outline.
class MeshDetail_Mat : public WithSkin<WithFreePolygon<WithRecord<Detail, MeshDetail_MatData>>> {};

/// A plate painted in three layers, each a colour and a texture.
class MeshDetail_Mat_EC3T3 : public WithTextureLayers<WithRecord<MeshDetail_Mat, MeshDetail_Mat_EC3T3Data>> {};

/// A painted plate whose textures can be placed as well.
class MeshDetail_Mat_EC3T3_Deep
    : public WithDeepLayers<WithRecord<MeshDetail_Mat_EC3T3, MeshDetail_Mat_EC3T3_DeepData>> {};

}  // namespace vorlis
