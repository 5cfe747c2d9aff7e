#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vorlis {

class Shader;
class Texture;

/// A shader and the values given to its names; docs/materials.md lists both. A name the shader does not declare keeps
/// what it is given all the same, and one never set reads as zero or empty.
class Material {
public:
    explicit Material(std::string_view shaderName = "sprite");

    const Shader& GetShader() const { return *shader; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;

    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;

    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;

    /// A keyword is a float that the shader reads as on or off.
    void EnableKeyword(std::string_view name) { SetFloat(name, 1); }

    /// The declared values, laid out as the shader says.
    std::span<const float> Numbers() const { return numbers; }

private:
    template <class T>
    struct Named {
        std::string name;
        T value;
    };

    std::shared_ptr<const Shader> shader;
    std::vector<float> numbers;
    std::vector<Named<Vector4>> undeclared;
    std::vector<Named<std::shared_ptr<Texture>>> textures;
};

}  // namespace vorlis
