/*
 * Bakes a band of ground from a handful of spline points and checks its fill, its edge and the
 * smoothness of its outline. The points run along the top from left to right and then back along
 * the bottom. Changed points or flags are followed by BakeMesh before the next picture is taken.
 */
#include "engine/render/spline_shape.h"

#include "engine/render/pictures.h"
#include "support/stage.h"

namespace vorlis {
namespace {

/// A band of ground from `centre` - 1000 to `centre` + 1000, whose height at a point depends on its x alone.
std::vector<SplinePoint> Ground(double centre) {
    std::vector<SplinePoint> points;
    for (const double x : {centre - 1000, centre, centre + 1000}) {
        // Heights repeat every 2000: an even thousand gives 0 and an odd one 40, negative left of
        // zero. The level tangents make the curve flat at each point.
        points.push_back({{x, std::fmod(x / 1000, 2) * 40}, {-50, 0}, {50, 0}});
    }
    points.push_back({{centre + 1000, -50}});
    points.push_back({{centre - 1000, -50}});
    return points;
}

SplineShapeController& AddShape(Stage& stage, std::shared_ptr<Texture> fill, std::shared_ptr<Texture> edge) {
    Object& object = stage.AddObject();
    object.Add<SplineShapeRenderer>();
    auto& shape = object.Add<SplineShapeController>();
    // The pivot at the middle of the bottom side makes the edge picture stand on the line instead
    // of straddling it.
    const auto sprite = std::make_shared<Sprite>(std::move(edge), Vector2(0.5f, 0));
    shape.profile =
        std::make_shared<SplineShapeProfile>(SplineShapeProfile{"Ground", std::move(fill), {{0, 360, {sprite}}}});
    return shape;
}

TEST(SplineShape, FillsAClosedShapeAndStandsItsEdgeOnTheLine) {
    Stage stage;
    auto& shape = AddShape(stage, std::make_shared<Texture>("soil", Pixels(8, 8, {255, 0, 0, 255})),
                           std::make_shared<Texture>("grass", Pixels(100, 100, {0, 255, 0, 255})));
    shape.spline.points = Ground(0);
    shape.BakeMesh();
    EXPECT_TRUE(stage.Shows({1, -2}, Color::Red()));
    EXPECT_TRUE(stage.Shows({1, 0.5}, Color::Green()));
    EXPECT_TRUE(stage.Shows({1, 1.3}, Color::Black()));

    // An open spline loses its fill but keeps its edge.
    shape.spline.openEnded = true;
    shape.BakeMesh();
    EXPECT_TRUE(stage.Shows({1, -2}, Color::Black()));
    EXPECT_TRUE(stage.Shows({1, 0.5}, Color::Green()));
}

TEST(SplineShape, LooksTheSameAfterARebuildFarOut) {
    Stage stage;
    auto& shape = AddShape(stage, LoadTexture("map/soil"), LoadTexture("map/grass"));
    // The camera looks at the stretch from 354000 to 355000, which both bands cover with the same
    // end heights 0 and 40, so the rebuilt shape must match to the pixel.
    stage.camera.GetTransform().SetXY({354800, 32});
    const Pixels empty = stage.Frame();
    shape.spline.points = Ground(354000);
    shape.BakeMesh();
    const Pixels before = stage.Frame();
    EXPECT_GT(CountDifferences(empty, before), 10000);

    shape.spline.points = Ground(355000);
    shape.BakeMesh();
    EXPECT_EQ(CountDifferences(before, stage.Frame()), 0);
}

TEST(Spline, GivesAnOutlineSmoothEnoughToRollOn) {
    std::vector<SplinePoint> points = Ground(0);
    // Keeps only the three top points, without the sharp corners at the bottom.
    points.resize(3);
    const std::vector<Point2> outline = Spline{points, true}.Outline();
    EXPECT_EQ(outline.front(), points.front().position);
    EXPECT_EQ(outline.back(), points.back().position);
    for (std::size_t i = 2; i < outline.size(); ++i) {
        EXPECT_NEAR(AngleOf(outline[i] - outline[i - 1]), AngleOf(outline[i - 1] - outline[i - 2]), 1);
    }
}

}  // namespace
}  // namespace vorlis
