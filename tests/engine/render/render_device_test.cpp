/*
 * Draws small scenes on a Stage and judges them by the colour at a world point, by comparing whole
 * frames, or by the count that Draw returns. A test sets up components, asks for a picture,
 * changes something and asks again. Property changes show in the next picture, while destruction
 * and the end of a debug mark need frames to run first. Each test has its own Stage.
 */
#include <functional>
#include <limits>

#include "engine/math/random.h"
#include "engine/render/debug_draw.h"
#include "engine/render/distance_field.h"
#include "engine/render/draw_list.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/pictures.h"
#include "support/stage.h"

namespace vorlis {
namespace {

const Color red = Color::Red();
const Color green = Color::Green();
const Color blue = Color::Blue();
const Color black = Color::Black();
const Color white = Color::White();

// Hands the DrawList to a function on every draw, so a test can issue commands directly; what the
// function captures by reference has to outlive the drawing.
class Sketch : public Renderer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
    void Draw(DrawList& list) override { draw(list); }

private:
    std::function<void(DrawList&)> draw;
};

// Each call makes a new texture, so two such sprites share no picture despite the equal name.
std::shared_ptr<Sprite> PlainSprite(int side, Pixel pixel) {
    return std::make_shared<Sprite>(std::make_shared<Texture>("plain", Pixels(side, side, pixel)));
}

TEST(RenderDevice, OrdersByLayerThenOrderThenDepth) {
    Stage stage;
    SpriteRenderer& first = stage.AddSquare(red);
    SpriteRenderer& second = stage.AddSquare(green);
    // With equal layer, order and depth, the square added later covers the earlier one.
    EXPECT_TRUE(stage.Shows({0, 0}, green));
    // A lower z is nearer. The steps below show that order outranks depth and that the layer
    // outranks order.
    first.GetTransform().SetLocalZ(-2500);
    EXPECT_TRUE(stage.Shows({0, 0}, red));
    second.sortingOrder = 1;
    EXPECT_TRUE(stage.Shows({0, 0}, green));
    first.sortingLayerName = "Custom UI";
    EXPECT_TRUE(stage.Shows({0, 0}, red));
    first.GetObject().SetActive(false);
    EXPECT_TRUE(stage.Shows({0, 0}, green));
    second.GetObject().Destroy();
    stage.RunFrames();
    EXPECT_TRUE(stage.Shows({0, 0}, black));
}

TEST(RenderDevice, KeepsTheOrderOfWhatOverlapsWhileItMergesBatches) {
    Stage stage;
    for (const double x : {-3, 0, 3}) {
        // In each stack the green square has another material and lies between red and blue, so a
        // stack alone needs three calls. The stacks are 3 apart and at most 1.5 wide, so like
        // squares of different stacks can be drawn together: nine squares, still three calls.
        stage.AddSquare(red, {x, 0}, 1.5f);
        stage.AddSquare(green, {x, 0}, 1).material = std::make_shared<Material>("unlit");
        stage.AddSquare(blue, {x, 0}, 0.5f);
    }
    EXPECT_EQ(stage.Draw(), 3);
    EXPECT_TRUE(stage.Shows({3, 0}, blue));
    EXPECT_TRUE(stage.Shows({3.4, 0}, green));
    EXPECT_TRUE(stage.Shows({3.6, 0}, red));
}

TEST(RenderDevice, DrawsAThousandTintedSpritesAndMeshesInAFewCalls) {
    Stage stage;
    for (int i = 0; i < 500; ++i) {
        const Color tint = Color::Hex(i * 33331);
        stage.AddSquare(tint);
        Renderer& mesh = stage.AddPolygon({{0, 0}, {1, 0}, {0, 1}});
        // Only odd meshes get a tint, so tinted and plain ones alternate without being allowed to
        // break up the batches.
        if (i % 2) mesh.GetMaterial().SetColor("_Color", tint);
    }
    EXPECT_LE(stage.Draw(), 3);
}

TEST(RenderDevice, DrawsAThousandPartsInAFewCallsAndNoneOutOfView) {
    Stage stage;
    Random random(1);
    for (int i = 0; i < 500; ++i) {
        const Point2 place(random.InsideUnitCircle() * 3.f);
        Renderer& plate = stage.AddPolygon({{0, 0}, {1, 0}, {0, 1}}, place);
        // Every plate has its own material object, health and one of two layer textures, so
        // batches have to form across different materials.
        plate.material = std::make_shared<Material>("part");
        plate.material->EnableKeyword("_LAYERS");
        plate.material->SetFloat("_Health", random.Range(0.f, 1.f));
        plate.material->SetTexture("_LayerTexture1", LoadTexture(i % 2 ? "textures/rivets" : "textures/hazard"));
        stage.AddSquare(red, place, 0.5f).sprite = LoadSprite(i % 3 ? "engines/piston" : "body/fin");
    }
    EXPECT_LE(stage.Draw(), 3);
    stage.camera.GetTransform().SetXY({100, 0});
    EXPECT_EQ(stage.Draw(), 0);
}

TEST(RenderDevice, DrawsTheSameAtTheEdgeOfTheMapAndPutsPicturesTheRightWayUp) {
    Stage stage;
    Pixels pixels(8, 8, {255, 0, 0, 255});
    // The first 32 of 64 pixels are four rows of eight. Blue then shows above the centre, so the
    // first row in memory is the top.
    std::ranges::fill(pixels.Data().first(32), Pixel{0, 0, 255, 255});
    SpriteRenderer& square = stage.AddSquare(white, {0.01, 0});
    square.sprite = std::make_shared<Sprite>(std::make_shared<Texture>("blue over red", pixels));
    square.GetTransform().SetAngle(20);
    EXPECT_TRUE(stage.Shows({0, 0.6}, blue));
    const Pixels near = stage.Frame();

    // Near 356000 a float moves in steps of 1/32, so an offset of 0.01 would be lost. The frames
    // match only if the distance to the camera is taken before positions are narrowed.
    stage.camera.GetTransform().SetXY({356000, 0});
    square.GetTransform().SetXY({356000.01, 0});
    EXPECT_EQ(CountDifferences(near, stage.Frame()), 0);
}

TEST(RenderDevice, DecodesALargePictureOnceForEachSizeItIsSeenAt) {
    Stage stage;
    int decodings = 0;
    SpriteRenderer& square = stage.AddSquare(white);
    square.sprite = std::make_shared<Sprite>(std::make_shared<Texture>("large", 1024, 1024, [&decodings] {
        ++decodings;
        return Pixels(1024, 1024, {255, 0, 0, 255});
    }));
    // Two sizes are each visited twice, and the second visit must reuse the decoded picture: 2
    // decodings, not 4.
    for (const float viewSize : {5.f, 40.f, 5.f, 40.f}) {
        stage.camera.orthographicSize = viewSize;
        EXPECT_TRUE(stage.Shows({0, 0}, red));
    }
    EXPECT_EQ(decodings, 2);

    square.SetEnabled(false);
    for (int frame = 0; frame < 700; ++frame) stage.Draw();
    square.SetEnabled(true);
    EXPECT_TRUE(stage.Shows({0, 0}, red));
    EXPECT_EQ(decodings, 2) << "after a long time out of view";
}

TEST(RenderDevice, LightsTheWorldButNotThePanel) {
    Stage stage;
    stage.AddSquare(white, {-2, 0});
    stage.AddSquare(white, {2, 0}).sortingLayerName = sorting_layers::customUi;
    auto& light = stage.AddObject().Add<Light2D>(Light2D::Type::Global);
    light.color = green;
    light.intensity = 0.5f;
    // White under green light at half intensity leaves 0.5 in green alone.
    EXPECT_TRUE(stage.Shows({-2, 0}, {0, 0.5f, 0}));
    EXPECT_TRUE(stage.Shows({2, 0}, white));

    const Pixels unlit = stage.Frame();
    auto& lamp = stage.AddObject({0, 3}).Add<Light2D>();
    EXPECT_GT(CountDifferences(unlit, stage.Frame()), 1000);
    lamp.intensity = 0;
    EXPECT_EQ(CountDifferences(unlit, stage.Frame()), 0);
}

TEST(RenderDevice, ShowsEveryPictureWhenTheyOutgrowTheAtlas) {
    Stage stage;
    stage.camera.orthographicSize = 0.5f;
    SpriteRenderer& square = stage.AddSquare(white);
    std::vector<std::shared_ptr<Sprite>> kept;
    // Makes twenty pictures of 500 by 500 with red values from 0 to 228. The list keeps them all
    // alive, so an early one can be shown again after the later ones.
    for (std::uint8_t shade = 0; shade < 240; shade += 12) {
        square.sprite = kept.emplace_back(PlainSprite(500, {shade, 0, 0, 255}));
        EXPECT_TRUE(stage.Shows({0, 0}, {static_cast<float>(shade) / 255, 0, 0}));
    }
    square.sprite = kept[1];
    EXPECT_TRUE(stage.Shows({0, 0}, {12 / 255.f, 0, 0}));
}

TEST(RenderDevice, SurvivesAbsurdValues) {
    Stage stage;
    // The highest possible order keeps this square above whatever the odd values produce, so the
    // last check can find it.
    stage.AddSquare(green).sortingOrder = std::numeric_limits<int>::max();
    for (const float value : {0.f, -1.f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        stage.AddSquare({value, value, value, value}, {}, value).GetTransform().SetAngle(10);
        Renderer& plate = stage.AddPolygon({{0, 0}, {value, 0}, {0, value}});
        plate.material = std::make_shared<Material>("part");
        plate.material->SetTexture("_LayerTexture0", LoadTexture("textures/rivets"));
        plate.material->SetFloat("_SizeLayer0", value);
        stage.AddPolygon({{0, 0}, {1, 0}, {0, 1}}).GetTransform().SetLocalScale({value, 1, 1});
        stage.AddObject().Add<LineRenderer>().points = {{0, 0}, {0, 0}, {value, 1}};
        stage.camera.orthographicSize = value;
        stage.Draw();
    }
    stage.camera.orthographicSize = 4;
    EXPECT_TRUE(stage.Shows({0, 0}, green));
}

TEST(DrawList, RoundsBordersAndClipsBoxes) {
    Stage stage;
    stage.AddObject().Add<Sketch>([](DrawList& list) {
        // Nested clips intersect: these two leave x from -4 to 1 and y from -1 to 4.
        list.PushClip({{-4, -4}, {1, 4}});
        list.PushClip({{-4, -1}, {4, 4}});
        list.Box({{-2, -2}, {2, 2}}, {.color = red, .radius = 1, .borderWidth = 0.25f, .borderColor = green});
        list.PopClip();
        list.PopClip();
        list.Line(std::array{Vector2(2, -3), Vector2(4, -3)}, {blue, 0.2f});
    });
    EXPECT_TRUE(stage.Shows({0, 0}, red));
    EXPECT_TRUE(stage.Shows({-1.9, 0}, green));
    // The corner is rounded about (-1, 1), and this point is 0.9 * sqrt(2) = 1.27 from there,
    // beyond the radius of 1.
    EXPECT_TRUE(stage.Shows({-1.9, 1.9}, black));
    EXPECT_TRUE(stage.Shows({1.1, 0}, black));
    EXPECT_TRUE(stage.Shows({0, -1.1}, black));
    // The line lies outside both clips, so it shows only once both are popped.
    EXPECT_TRUE(stage.Shows({3, -3}, blue));
}

TEST(DrawList, ShowsGlyphsAddedLaterAndKeepsThemWhenTheFieldGrows) {
    Stage stage;
    const auto field = std::make_shared<DistanceField>(16, 8, 4);
    const std::vector<std::uint8_t> solid(64, 255);
    stage.AddObject().Add<Sketch>([&](DrawList& list) {
        list.Glyphs(field, std::array{GlyphQuad{{{-3, -1}, {-1, 1}}, {{8, 0}, {16, 8}}, red},
                                      GlyphQuad{{{1, -1}, {3, 1}}, {{0, 8}, {8, 16}}, green}});
    });
    EXPECT_TRUE(stage.Shows({-2, 0}, black));
    field->Write(8, 0, 8, solid);
    EXPECT_TRUE(stage.Shows({-2, 0}, red));
    // This fills rows 8 to 16, below the first glyph's texels, which must survive the write.
    field->Write(0, 8, 8, solid);
    EXPECT_TRUE(stage.Shows({-2, 0}, red));
    EXPECT_TRUE(stage.Shows({2, 0}, green));
}

TEST(DrawList, KeepsTheBorderOfAStretchedSprite) {
    Stage stage;
    Pixels pixels(30, 30, {255, 0, 0, 255});
    for (int y = 0; y < 30; ++y) std::fill_n(&pixels.At(0, y), 10, Pixel{0, 255, 0, 255});
    SpriteRenderer& panel = stage.AddSquare(white, {}, 6);
    panel.sprite = std::make_shared<Sprite>(std::make_shared<Texture>("panel", pixels), Vector2(0.5f), 20);
    // The panel spans -3 to 3, and 10 pixels at 20 to a unit make a border 0.5 wide, so green ends
    // at -2.5. Stretched as a whole, the green third would reach -1 and cover the second point.
    panel.sprite->border = Vector4(10);
    EXPECT_TRUE(stage.Shows({-2.7, 0}, green));
    EXPECT_TRUE(stage.Shows({-2, 0}, red));
}

TEST(DebugDraw, ShowsMarksForTheirDurationOnceSwitchedOn) {
    Stage stage;
    auto& debug = stage.GetScene().System<DebugDraw>();
    debug.Line({-2, 0}, {2, 0}, red, 1);
    EXPECT_TRUE(stage.Shows({0, 0}, black));
    debug.enabled = true;
    debug.Line({-2, 0}, {2, 0}, red, 1);
    // A mark that lasts 1 second is still there at 0.9 and gone at 1.1.
    stage.RunSeconds(0.9);
    EXPECT_TRUE(stage.Shows({0, 0}, red));
    stage.RunSeconds(0.2);
    EXPECT_TRUE(stage.Shows({0, 0}, black));
}

}  // namespace
}  // namespace vorlis
