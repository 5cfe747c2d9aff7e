#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/material.h"

namespace vorlis {

// The materials that need more than a shader's name. Each call makes a new one; docs/materials.md lists them all.

/// For a part drawn in full colour: it can be selected, made see-through, scorched and holed.
std::shared_ptr<Material> PartMaterial();

/// As `PartMaterial`, for a picture that is a paint mask weighing three colour layers.
std::shared_ptr<Material> PaintMaskMaterial(Color main = Color::Hex(0xf2f0e8), Color trim = Color::Hex(0xe2483d),
                                            Color third = Color::Hex(0x9aa7b5));

/// As `PartMaterial`, for a mesh with three layers of colour and texture. It starts plain, with the upper two clear.
std::shared_ptr<Material> PlateMaterial(Color base = Color::Hex(0xf2f0e8));

}  // namespace vorlis
