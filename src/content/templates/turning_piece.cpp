/*
 * Puts a picture on a part with one linear track, a full turn from 0 to -360, held still by a
 * speed of 0.
 */
#include "content/templates/turning_piece.h"

#include "content/templates/part_builder.h"
#include "engine/render/animator.h"

namespace vorlis {

Animator& AddTurningPiece(PartBuilder& part, std::string_view picture, Vector2 at) {
    Object& piece = part.Piece(picture, at).GetObject();
    auto& animator = piece.Add<Animator>();
    animator.tracks = {TurnTrack(piece.GetTransform(), Curve::Linear({{0, 0}, {1, -360}}))};
    animator.speed = 0;
    return animator;
}

}  // namespace vorlis
