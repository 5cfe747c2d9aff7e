/*
 * Cuts an outline into triangles and glues neighbouring ones into larger convex pieces; a separate
 * step repairs single pieces that scaling has mirrored or made too thin. While merging, corners
 * are indices into the outline, and a table of directed sides tells which piece a side belongs to.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/polygon.h"
#include "engine/physics/shape.h"

namespace vorlis {
namespace {

/// The least distance between corners, and half the least thickness, that the solver is trusted with.
constexpr double finest = 0.005;

/// Joins triangles to their neighbours wherever the result stays convex.
class PieceMerger {
public:
    explicit PieceMerger(std::span<const Point2> outline) : outline(outline) {}

    // Drops a triangle that is flat or clockwise. The first side with a neighbour that can take it
    // decides; without one the triangle starts a piece of its own.
    void Add(std::array<int, 3> triangle) {
        if (Turn(triangle[0], triangle[1], triangle[2]) <= 0) return;
        for (int side = 0; side < 3; ++side) {
            if (Join(triangle[side], triangle[(side + 1) % 3], triangle[(side + 2) % 3])) return;
        }
        // Stored before the piece is appended, so pieces.size() is already its index.
        for (int side = 0; side < 3; ++side) pieceOfSide[{triangle[side], triangle[(side + 1) % 3]}] = pieces.size();
        pieces.emplace_back(triangle.begin(), triangle.end());
    }

    std::vector<ConvexPiece> Pieces() const {
        std::vector<ConvexPiece> result(pieces.size());
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            for (const int corner : pieces[index]) result[index].push_back(outline[corner]);
        }
        return result;
    }

private:
    double Turn(int first, int second, int third) const {
        return Cross(outline[second] - outline[first], outline[third] - outline[second]);
    }

    /// Tries the piece on the other side of `from`-`to`.
    bool Join(int from, int to, int apex) {
        // Two counter-clockwise neighbours run along their common side in opposite directions, so
        // the neighbour is listed under the reversed pair.
        const auto shared = pieceOfSide.find({to, from});
        if (shared == pieceOfSide.end()) return false;
        const std::size_t index = shared->second;
        std::vector<int>& piece = pieces[index];
        const std::size_t count = piece.size();
        const auto at = std::ranges::find(piece, to) - piece.begin();
        // In the piece, `to` is followed by `from`, and the apex would go between them. Of the old
        // corners only these two change their angle, so only their turns are checked; a straight
        // one passes. Piece 0, 1, 2 and triangle 2, 1, 3 share side 1-2 and become 0, 1, 3, 2.
        if (count == maxPieceCorners || Turn(piece[(at + count - 1) % count], to, apex) < 0 ||
            Turn(apex, from, piece[(at + 2) % count]) < 0) {
            return false;
        }
        piece.insert(piece.begin() + at + 1, apex);
        pieceOfSide.erase(shared);
        pieceOfSide[{to, apex}] = pieceOfSide[{apex, from}] = index;
        return true;
    }

    std::span<const Point2> outline;
    std::vector<std::vector<int>> pieces;
    std::map<std::pair<int, int>, std::size_t> pieceOfSide;
};

Point2 FarthestFrom(const ConvexPiece& piece, Point2 point) {
    return std::ranges::max(piece, {}, [point](Point2 corner) { return glm::distance(corner, point); });
}

ConvexPiece ThinBox(Point2 from, Point2 to) {
    const Point2 along = (glm::distance(from, to) > finest ? glm::normalize(to - from) : Point2(1, 0)) * finest;
    const Point2 across(-along.y, along.x);
    return {from - along - across, to + along - across, to + along + across, from - along + across};
}

}  // namespace

std::vector<ConvexPiece> SplitIntoConvexPieces(std::span<const Point2> outline) {
    PieceMerger merger(outline);
    const std::vector<int> corners = Triangulate(outline);
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        merger.Add({corners[first], corners[first + 1], corners[first + 2]});
    }
    return merger.Pieces();
}

ConvexPiece MakeSturdy(const ConvexPiece& piece) {
    ConvexPiece sturdy = Weld(piece, finest);
    const double area = SignedArea(sturdy);
    const Point2 from = FarthestFrom(piece, piece.front());
    const Point2 to = FarthestFrom(piece, from);
    // The area is measured against the length: a strip 2 long and 0.004 wide has 0.008, less than
    // 0.005 * 2 = 0.01, and becomes a box 0.01 thick. A dot has zero on both sides and passes too.
    if (std::abs(area) <= finest * glm::distance(from, to)) return ThinBox(from, to);
    if (area < 0) std::ranges::reverse(sturdy);
    return sturdy;
}

}  // namespace vorlis
