#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "legacy/parts/build_airplane.h"

namespace vorlis {

/// The names under which a polygon part's material keeps one of its layers.
struct OldLayerSlots {
    std::string_view texture;
    std::string_view color;
};

inline constexpr std::array<OldLayerSlots, 3> oldLayerSlots{
    {{"_LayerTexture0", "_ColorLayer0"}, {"_LayerTexture1", "_ColorLayer1"}, {"_LeyerTexture2", "_ColorLayer2"}}};

/// A part of the earlier editor.
class OldDetail : public Component {
public:
    std::string Name;  ///< of its catalogue entry

    /// The parts directly below `perent` in their order, without those that are being destroyed.
    static std::vector<OldDetail*> AllIn(const Object& perent);
    /// The same in the order in which a load makes them: the plain parts, and then the polygon parts.
    static std::vector<OldDetail*> AllInFileOrder(const Object& perent);

    /// These make a part from the catalogue. A name that it lacks is reported and gives null.
    static OldDetail* SpanwSimple(Object& perent, const std::string& name, Point3 position);
    static OldDetail* SpanwWithData(Object& perent, const DetailJson& detailJson, Point3 offsetSpawnPos);
    /// A part like this one, in the same place.
    virtual OldDetail* Duplicate(Object& perent) const { return SpanwWithData(perent, GetJson(), {}); }

    /// The flag is only stored: it does not change how the part looks.
    void SetTransparency(bool value) { transparency = value; }
    bool GetTransparency() const { return transparency; }

    DetailJson GetJson() const;

private:
    bool transparency = false;
};

/// A part whose outline and three layers of paint the player can change.
class OldDetailMesh : public OldDetail {
public:
    static OldDetail* SpanwWithData(Object& parent, const DetailMeshJson& detailJson, Point3 offsetSpawnPos);
    OldDetail* Duplicate(Object& perent) const override { return SpanwWithData(perent, GetJsonMesh(), {}); }

    DetailMeshJson GetJsonMesh() const;

private:
    void Restore(const DetailMeshJson& detailJson) const;
};

}  // namespace vorlis
