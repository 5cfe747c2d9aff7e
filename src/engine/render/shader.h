#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

/// The text of a shader in resources/shaders and the named values it declares; docs/materials.md gives the format.
/// Nothing here needs a graphics device.
class Shader {
public:
    /// A batch binds this many textures; the picture being drawn takes the first.
    static constexpr std::size_t textureUnits = 3;

    /// Where a float, colour or vector lies in a material's numbers.
    struct Value {
        std::string name;
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    /// A texture that the shader tiles by itself.
    struct Tile {
        std::string name;
        std::size_t unit = 0;
        std::size_t placeOffset = 0;  ///< of the four numbers that say where the tile lies in the bound texture
        std::size_t sizeOffset = 0;   ///< of the float that says how many local units one repeat spans
    };

    std::string name;
    std::string code;  ///< GLSL for both stages, with the declarations turned into macros
    std::vector<Value> values;
    std::vector<float> defaults;  ///< a multiple of four long
    std::vector<Tile> tiles;
    std::vector<std::string> pictureNames;  ///< textures that, when set, are drawn in place of the sprite's
    std::optional<std::size_t> tintOffset;  ///< of a colour that multiplies the renderer's
    std::vector<std::string> covers;        ///< simpler shaders whose work this one can do too, to save a draw call
    float margin = 0;                       ///< how far a sprite is drawn past each edge, as a share of its size
    bool opaque = false;
    bool scrolls = false;  ///< reads its picture beyond the left and right edges, where it must repeat

    /// The cached resources/shaders/NAME.glsl. Throws `std::runtime_error` if it is missing or malformed.
    static std::shared_ptr<const Shader> Load(std::string_view name);

    /// Those loaded so far, in that order.
    static std::span<const std::shared_ptr<const Shader>> Loaded();

    const Value* FindValue(std::string_view valueName) const;

    /// The declared name for which the given one is another spelling, or else the given one.
    std::string_view Resolve(std::string_view spelling) const;

private:
    struct Alias {
        std::string spelling;
        std::string name;
    };

    void Read(const std::string& fileName);
    void Declare(const std::string& declaration);
    std::size_t AddValue(const std::string& valueName, std::size_t size);
    std::size_t OffsetOf(const std::string& valueName) const;

    std::vector<Alias> aliases;
};

}  // namespace vorlis
