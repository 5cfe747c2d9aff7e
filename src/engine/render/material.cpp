/*
 * Stores a shader's settings by name. Floats and colours go through `SetVector` and `GetVector`,
 * which use the packed `numbers` for names the shader declares and a searched list for the rest.
 * Textures have a list of their own.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <utility>

#include "engine/render/shader.h"

namespace vorlis {
namespace {

template <class List>
auto* FindNamed(List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &found->value;
}

template <class List, class T>
void SetNamed(List& list, std::string_view name, T value) {
    if (T* existing = FindNamed(list, name)) {
        *existing = std::move(value);
    } else {
        list.push_back({std::string(name), std::move(value)});
    }
}

}  // namespace

// Copies the shader's defaults, so changing one material leaves others with the same shader as
// they were.
Material::Material(std::string_view shaderName) : shader(Shader::Load(shaderName)), numbers(shader->defaults) {}

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, {value, 0, 0, 0});
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    if (const Shader::Value* declared = shader->FindValue(name)) {
        // Writes just the components the shader declares: a value of size 2 takes x and y, and z
        // and w are dropped, then read back as 0.
        for (std::size_t i = 0; i < declared->size; ++i) numbers[declared->offset + i] = value[static_cast<int>(i)];
    } else {
        SetNamed(undeclared, name, value);
    }
}

Vector4 Material::GetVector(std::string_view name) const {
    Vector4 value(0);
    if (const Shader::Value* declared = shader->FindValue(name)) {
        for (std::size_t i = 0; i < declared->size; ++i) value[static_cast<int>(i)] = numbers[declared->offset + i];
    } else if (const Vector4* kept = FindNamed(undeclared, name)) {
        value = *kept;
    }
    return value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    // Names are resolved here and in `GetTexture` alike, so both must do so for a lookup to find
    // its entry.
    SetNamed(textures, shader->Resolve(name), std::move(value));
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    // Gives the returned reference something lasting to refer to. A found texture is referenced
    // inside the list, so a later `SetTexture` that adds a name can invalidate it.
    static const std::shared_ptr<Texture> none;
    const std::shared_ptr<Texture>* found = FindNamed(textures, shader->Resolve(name));
    return found ? *found : none;
}

}  // namespace vorlis
