/*
 * Makes a fresh "part" material on each call; the two variants add one shader keyword and fill the
 * layer slots that go with it.
 */
#include "content/effects/materials.h"

#include "engine/render/pictures.h"

namespace vorlis {

std::shared_ptr<Material> PartMaterial() {
    return std::make_shared<Material>("part");
}

std::shared_ptr<Material> PaintMaskMaterial(Color main, Color trim, Color third) {
    std::shared_ptr<Material> material = PartMaterial();
    material->EnableKeyword("_PAINT_MASK");
    material->SetColor("_ColorLayer0", main);
    material->SetColor("_ColorLayer1", trim);
    material->SetColor("_ColorLayer2", third);
    return material;
}

std::shared_ptr<Material> PlateMaterial(Color base) {
    std::shared_ptr<Material> material = PartMaterial();
    material->EnableKeyword("_LAYERS");
    material->SetColor("_ColorLayer0", base);
    // Colour is set for layer 0 alone. Whoever puts a visible texture in layer 1 or 2 has to think
    // of that layer's colour too.
    material->SetTexture("_LayerTexture0", LoadTexture("textures/plain"));
    material->SetTexture("_LayerTexture1", LoadTexture("textures/clear"));
    material->SetTexture("_LayerTexture2", LoadTexture("textures/clear"));
    return material;
}

}  // namespace vorlis
