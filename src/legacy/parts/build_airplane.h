#pragma once

#include <string>
#include <vector>

#include "core/records/record.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "legacy/catalogue/old_types.h"

namespace vorlis {

/// A vector inside a build file of the earlier editor, with as many of x, y, z and w as it has.
template <int Length>
struct OldVectorJson : glm::vec<Length, float> {
    using Vector = glm::vec<Length, float>;

    OldVectorJson(Vector vector = {}) : Vector(vector) {}

    Vector Get() const { return *this; }

    void Fields(FieldVisitor& visit) {
        constexpr std::string_view axes = "xyzw";
        for (int axis = 0; axis < Length; ++axis) visit(axes.substr(axis, 1), (*this)[axis]);
    }
};

/// A colour inside such a file.
struct OldColorSerializable {
    OldVectorJson<4> colorVector;

    OldColorSerializable(Color color = {}) : colorVector({color.r, color.g, color.b, color.a}) {}
    explicit OldColorSerializable(Vector4 vector) : colorVector(vector) {}

    Color GetColor() const { return {colorVector.x, colorVector.y, colorVector.z, colorVector.w}; }
    void Fields(FieldVisitor& visit) { visit("colorVector", colorVector); }
};

/// One stored part.
struct DetailJson {
    std::string Name;  ///< of its catalogue entry
    OldVectorJson<3> Position;
    OldVectorJson<3> Rotation;  ///< degrees, in the world
    OldVectorJson<3> Scale{Vector3(1)};
    bool Transparency = false;

    void Fields(FieldVisitor& visit) {
        visit("Name", Name);
        visit("Position", Position);
        visit("Rotation", Rotation);
        visit("Scale", Scale);
        visit("Transparency", Transparency);
    }
};

/// One stored polygon part. A layer without a texture has the name "".
struct DetailMeshJson : DetailJson {
    std::vector<OldVectorJson<2>> points;
    std::string BaseTextureName;
    OldColorSerializable BaseColor;
    std::string layer1TextureName;
    OldColorSerializable layer1Color;
    std::string layer2TextureName;
    OldColorSerializable layer2Color;

    void Fields(FieldVisitor& visit) {
        DetailJson::Fields(visit);
        visit("points", points);
        visit("BaseTextureName", BaseTextureName);
        visit("BaseColor", BaseColor);
        visit("layer1TextureName", layer1TextureName);
        visit("layer1Color", layer1Color);
        visit("layer2TextureName", layer2TextureName);
        visit("layer2Color", layer2Color);
    }
};

/// One stored connection. A node is named by the place of its part in its window, where the plain parts come first and
/// the polygon parts after them; a port by its place among the node's outputs or inputs.
struct NodeConnectionDataJson {
    int outputNode = 0;
    int outputConnectPart = 0;
    OldTypeDetailAbsolute outputTypeDetailAbsolute = OldTypeDetailAbsolute::WorldDetail;
    int inputNode = 0;
    int inputConnectPart = 0;
    OldTypeDetailAbsolute inputTypeDetailAbsolute = OldTypeDetailAbsolute::WorldDetail;

    void Fields(FieldVisitor& visit) {
        visit("outputNode", outputNode);
        visit("outputConnectPart", outputConnectPart);
        visit("outputTypeDetailAbsolute", outputTypeDetailAbsolute);
        visit("inputNode", inputNode);
        visit("inputConnectPart", inputConnectPart);
        visit("inputTypeDetailAbsolute", inputTypeDetailAbsolute);
    }
};

/// Where one node panel stands.
struct NodeTransformDataJson {
    int nodeOrder = 0;  ///< the panel's place among the panels, from 0
    OldVectorJson<2> nodePosition;

    void Fields(FieldVisitor& visit) {
        visit("nodeOrder", nodeOrder);
        visit("nodePosition", nodePosition);
    }
};

/// A build file of the earlier editor.
struct BuildAirplane {
    OldVectorJson<2> WorldDetailsOffset;
    std::vector<DetailJson> WorldDetails;
    std::vector<DetailMeshJson> WorldDetailsMesh;
    OldVectorJson<2> UiDetailsOffset;
    std::vector<DetailJson> UiDetails;
    std::vector<DetailMeshJson> UiDetailsMesh;
    int TotalSpawnNodeIndex = 0;
    std::vector<NodeConnectionDataJson> NodeConnectionData;
    std::vector<NodeTransformDataJson> NodeTransformData;

    void Fields(FieldVisitor& visit) {
        visit("WorldDetailsOffset", WorldDetailsOffset);
        visit("WorldDetails", WorldDetails);
        visit("WorldDetailsMesh", WorldDetailsMesh);
        visit("UiDetailsOffset", UiDetailsOffset);
        visit("UiDetails", UiDetails);
        visit("UiDetailsMesh", UiDetailsMesh);
        visit("TotalSpawnNodeIndex", TotalSpawnNodeIndex);
        visit("NodeConnectionData", NodeConnectionData);
        visit("NodeTransformData", NodeTransformData);
    }
};

}  // namespace vorlis
