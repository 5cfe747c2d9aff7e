#pragma once

#include <string_view>
#include <vector>

#include "shipped_save.h"
#include "world/records/map_build_data.h"

namespace vorlis {

struct MapDetailTextureData;

/// How a picture of resources/pictures/map stands on a map.
struct Placing {
    Point2 at{0};    ///< of the picture's own pivot
    float size = 1;  ///< against the size it was drawn at
    Color color = Color::White();
    Vector2 parallax{0};
};

/// The hills of a generated ground; by default there are none.
struct Relief {
    int seed = 0;
    int jump = 0;
};

/// Writes a map's record part by part, each in front of those before it.
class MapPlan {
public:
    MapBuildData map;

    void Ground(std::string_view surface, std::string_view fill, const Placing& placing, Relief relief = {});
    void DistantGround(std::string_view surface, std::string_view fill, const Placing& placing, Relief relief = {});
    void SceneryLine(std::string_view surface, const Placing& placing, Relief relief = {});

    void Picture(std::string_view picture, const Placing& placing);
    void Glow(std::string_view picture, const Placing& placing);
    void Tiled(std::string_view picture, const Placing& placing);
    /// In front of the vehicles, with its surface at height 0.
    void Water(Color color);

    void Collider(const std::vector<Vector2>& outline);
    void SpawnPoint(Vector2 at);

    SaveContents Contents(std::string description) const;

private:
    template <class Data>
    Data& Add(std::string name, Point2 position, float scale = 1);
    template <class Data>
    Data& AddShape(std::string name, std::string_view surface, const Placing& placing, Relief relief);
    template <class Data>
    Data& AddFilledShape(std::string name, std::string_view surface, std::string_view fill, const Placing& placing,
                         Relief relief);
    MapDetailTextureData& AddPicture(std::string name, std::string_view picture, const Placing& placing);

    /// Puts the picture among the save's textures and returns its file name.
    std::string Import(std::string_view picture);
};

}  // namespace vorlis
