/*
 * Draws small scenes and compares pixels to show that the materials react to their values as the
 * game expects. Some tests look for an exact colour at one point, while others set a named value
 * and only require that enough pixels change, which catches a name that the shader does not use.
 * The last test applies the same pixel count to particle effects.
 */
#include "content/effects/materials.h"

#include <fmt/format.h>

#include "content/effects/effects.h"
#include "engine/render/particle_system.h"
#include "engine/render/pictures.h"
#include "support/stage.h"

namespace vorlis {
namespace {

const std::vector<Vector2> square{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};

/// Gives the value and expects a good many pixels to change.
void ExpectEffect(Stage& stage, Material& material, const std::string& name, Vector4 value) {
    // The material keeps the new value, so values set in a row build on each other and each is
    // judged against the picture left by the one before.
    const Pixels before = stage.Frame();
    material.SetVector(name, value);
    EXPECT_GT(CountDifferences(before, stage.Frame()), 50) << name;
}

TEST(Materials, PaintAMaskByItsChannels) {
    Stage stage;
    const Color paints[] = {Color::Hex(0xffff00), Color::Hex(0x00ffff), Color::Hex(0xff00ff)};
    SpriteRenderer& part = stage.AddSquare(Color::White());
    part.material = PaintMaskMaterial(paints[0], paints[1], paints[2]);
    const std::pair<Pixel, Color> cases[] = {{{255, 0, 0, 255}, paints[0]},
                                             {{0, 255, 0, 255}, paints[1]},
                                             {{0, 0, 255, 255}, paints[2]},
                                             {{0, 0, 0, 255}, Color::Hex(0x22303f)}};
    // The mask is a single flat colour in each case, so the centre shows the paint of one channel
    // alone, or the dark base colour when all three are zero.
    for (const auto& [mask, expected] : cases) {
        part.sprite = std::make_shared<Sprite>(std::make_shared<Texture>("mask", Pixels(2, 2, mask)));
        EXPECT_TRUE(stage.Shows({0, 0}, expected));
    }
}

TEST(Materials, StackAPlatesLayersByCoverageInsideItsOutline) {
    Stage stage;
    MeshRenderer& plate = stage.AddPolygon(square);
    plate.outlineWidth = 0.2f;
    plate.material = PlateMaterial(Color::Red());
    plate.material->SetTexture("_LayerTexture0", WhiteSprite()->texture);
    // Layer 2 is already blue here but has no texture yet, so the plate must still show red.
    plate.material->SetColor("_ColorLayer2", Color::Blue());
    EXPECT_TRUE(stage.Shows({1, 1}, Color::Red()));
    // This name is spelled differently from the one read back below, and both have to reach the
    // same texture. Its alpha of 128 out of 255 covers about half, so blue over red gives roughly
    // (0.5, 0, 0.5).
    plate.material->SetTexture("_LeyerTexture2", std::make_shared<Texture>("veil", Pixels(2, 2, {255, 255, 255, 128})));
    EXPECT_EQ(plate.material->GetTexture("_LayerTexture2")->name, "veil");
    EXPECT_TRUE(stage.Shows({1, 1}, {0.5f, 0, 0.5f}));
    // The point lies on the right edge of the square, where the outline hides the layers.
    EXPECT_TRUE(stage.Shows({3, 1}, plate.outlineColor));
}

TEST(Materials, ShowEveryValueOfAPlate) {
    Stage stage;
    Material& material = *(stage.AddPolygon(square).material = PlateMaterial());
    for (int layer = 0; layer < 3; ++layer) {
        // A shift or a turn of a flat texture would change nothing on screen, so the layers get a
        // picture.
        material.SetTexture(fmt::format("_LayerTexture{}", layer), LoadTexture("textures/stars"));
        // The tint is red for layer 0, green for layer 1 and blue for layer 2, so each layer
        // stands out from those set before it.
        ExpectEffect(stage, material, fmt::format("_ColorLayer{}", layer), {layer == 0, layer == 1, layer == 2, 1});
        for (const char* name : {"OffsetX", "OffsetY", "Size", "Deformation", "Rotate"}) {
            ExpectEffect(stage, material, fmt::format("_{}Layer{}", name, layer), Vector4(2.4f));
        }
    }
    for (const char* name : {"_Health", "_GunHoleOffset", "_Select", "_Transparency"}) {
        ExpectEffect(stage, material, name, Vector4(0.6f));
    }
}

TEST(Materials, ShowEveryValueOfTheOtherShaders) {
    struct Case {
        const char* shader;
        std::vector<std::pair<const char*, Vector4>> values;
    };
    const Vector4 one(1);
    const Vector4 dark(0.05f, 0.05f, 0.2f, 1);
    // The order within a row matters, because the values are given one after another to the same
    // material. The flame's value is therefore set to a half and then to one, and both steps must
    // be visible.
    const Case cases[] = {
        {"sprite", {{"_Color", dark}}},
        {"highlight", {{"_Color", dark}}},
        {"water", {{"_Color", dark}}},
        {"cloud", {{"_Brightness", one / 2.f}}},
        {"uv_range", {{"_U", one}, {"_V", one}}},
        {"glow", {{"_EMISSION", one}, {"_EmissionColor", one * 6.f}}},
        {"lamps", {{"_ValueLamp1", one}, {"_ValueLamp2", -one}, {"_ValueLamp3", one}, {"_Select", one}}},
        {"jet_flame", {{"_FlameCuttingEnd", one / 2.f}, {"_FlameCuttingEnd", one}}},
        {"exhaust_flame", {{"_Work", one}}},
        {"heat_haze", {{"_Value", one}}},
        {"sky",
         {{"_Hieght", one / 10.f},
          {"_ColorUp", dark},
          {"_Influence_Color_Up", one},
          {"_Influence_Color_Down", one / 9.f},
          {"_FoneColoe", dark},
          {"_ColorDown", dark},
          {"_Stars", Vector4(0)}}},
    };
    Stage stage;
    // The view is only 0.5 units high, which enlarges the small square so that a slight effect can
    // still pass the pixel count.
    stage.camera.orthographicSize = 0.25f;
    SpriteRenderer& picture = stage.AddSquare(Color::White(), {}, 0.5f);
    for (const Case& item : cases) {
        picture.material = std::make_shared<Material>(item.shader);
        for (const auto& [name, value] : item.values) ExpectEffect(stage, *picture.material, name, value);
    }
}

TEST(Effects, GiveOffParticlesOnlyWhenPlayed) {
    for (const auto effect : {FireEffect, SmokeEffect, DustEffect, WaterSprayEffect}) {
        // A new stage for each effect keeps the particles of the last one out of the picture.
        Stage stage;
        auto& particles = stage.GetScene().AddObject("Effect", effect).Require<ParticleSystem>();
        // The rate is set before the first check, which shows that a rate alone starts nothing and
        // that Play is needed.
        particles.emissionRate = 50;
        const Pixels before = stage.Frame();
        stage.RunSeconds(1);
        EXPECT_EQ(CountDifferences(before, stage.Frame()), 0);
        particles.Play();
        stage.RunSeconds(1);
        EXPECT_GT(CountDifferences(before, stage.Frame()), 500);
    }
}

}  // namespace
}  // namespace vorlis
