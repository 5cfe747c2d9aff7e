#include "nodes/controls/bulb_node.h"

#include "engine/render/sprite_renderer.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr float litIntensity = 6;
constexpr float darkIntensity = 0.2f;

}  // namespace

void BulbNode::NodeUpdate() {
    const float threshold = settings.activityThreshold * settings.multiplier;
    const bool lit = settings.moreThan ? inputValue > threshold : inputValue < threshold;
    if (lit != active) Light(lit);
}

void BulbNode::SetHDRColor(SpriteRenderer& renderer, Color baseColor, float intensity) {
    Material& material = renderer.GetMaterial();
    material.SetColor("_EmissionColor", baseColor * intensity);
    material.EnableKeyword("_EMISSION");
}

void BulbNode::FillPanel(NodePanel& panel) {
    panel.Ports().Fraction("Activity Threshold", &Data::activityThreshold, 0.5f);
    panel.Number("Multiplier", &Data::multiplier, 1).Switch("More Than", &Data::moreThan, true);
}

void BulbNode::Light(bool lit) {
    active = lit;
    SetHDRColor(*spriteRenderer, spriteRenderer->color.WithAlpha(1), lit ? litIntensity : darkIntensity);
}

}  // namespace vorlis
