#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

/// A convex outline that runs counter-clockwise.
using ConvexPiece = std::vector<Point2>;

constexpr std::size_t maxPieceCorners = 8;

/// Covers any outline with few convex pieces of at most `maxPieceCorners` corners.
std::vector<ConvexPiece> SplitIntoConvexPieces(std::span<const Point2> outline);

/// Makes a piece fit for the solver after any scaling: turns a mirrored one counter-clockwise again, and replaces a
/// sliver or a dot with a thin box around it.
ConvexPiece MakeSturdy(const ConvexPiece& piece);

}  // namespace vorlis
