/*
 * Checks triangulation, curves and the random sequence. CoveredArea serves the triangulation
 * tests: it demands that each triangle runs counterclockwise and returns the sum of their areas,
 * which the tests compare with the area of the outline.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/polygon.h"
#include "engine/math/random.h"
#include "support/outlines.h"

namespace vorlis {
namespace {

double CoveredArea(const std::vector<Point2>& outline) {
    const std::vector<int> indices = Triangulate(outline);
    double area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array triangle{outline.at(indices[i]), outline.at(indices[i + 1]), outline.at(indices[i + 2])};
        EXPECT_GT(SignedArea(triangle), 0);
        area += SignedArea(triangle);
    }
    return area;
}

TEST(Triangulate, CoversAConcaveOutlineOfEitherDirectionExactly) {
    // The base is 5 by 1 and each of the two teeth 1 by 2, which makes 5 + 2 + 2 = 9. The point
    // (2, 0) lies on a straight edge and (3, 3) comes twice.
    std::vector<Point2> comb{{0, 0}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1},
                             {3, 1}, {3, 3}, {3, 3}, {2, 3}, {2, 1}, {0, 1}};
    EXPECT_DOUBLE_EQ(CoveredArea(comb), 9);
    std::ranges::reverse(comb);
    EXPECT_DOUBLE_EQ(CoveredArea(comb), 9);
}

TEST(Triangulate, CoversALargeCoiledOutlineExactly) {
    const std::vector<Point2> coil = Coil(4000);
    const double area = std::abs(SignedArea(coil));
    EXPECT_NEAR(CoveredArea(coil), area, area * 1e-9);
    // A simple outline of n corners splits into n - 2 triangles.
    EXPECT_EQ(Triangulate(coil).size(), 3 * (coil.size() - 2));
}

TEST(Triangulate, EndsWithValidTrianglesOnAnyOutline) {
    Random random(1);
    for (int count = 0; count < 300; ++count) {
        // Sizes run from 0 to 19 and corners fall on a small grid of whole numbers, so repeated
        // points and crossing edges are common. Only the direction of the triangles is checked
        // here, and the returned area is ignored.
        std::vector<Point2> outline(count % 20);
        for (Point2& point : outline) point = {random.Range(0, 4), random.Range(0, 4)};
        CoveredArea(outline);
    }
    EXPECT_EQ(CoveredArea({{0, 0}, {1, NAN}, {0, 1}}), 0);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    const Curve curve = Curve::Smooth({{0, 0}, {14, 1.12f}, {16, 1.2f}, {65, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(14), 1.12f);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(90), 0);
    for (int time = 0; time < 65; ++time) EXPECT_LE(curve.Evaluate(static_cast<float>(time) + 0.5f), 1.2f);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}, {3, 0}}).Evaluate(0.5f), 1);
}

// Stored maps hold only a seed, so a change to this sequence would reshape everybody's ground.
TEST(Random, FollowsThePublishedSplitMixSequence) {
    Random random(1234567);
    // Range takes the remainder of the raw number, so the first draw is 365317 and the second
    // 807973.
    EXPECT_EQ(random.Range(0, 1'000'000), 6457827717110365317U % 1'000'000);
    EXPECT_EQ(random.Range(0, 1'000'000), 3203168211198807973U % 1'000'000);
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace vorlis
