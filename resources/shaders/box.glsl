// Rounded rectangles and circles.
#include "include/shapes.glsl"

#pragma covers line

#ifdef VERTEX
void Prepare() {}
#else
vec4 Shade() { return kind == boxKind ? ShadeBox() : color * LineCoverage(); }
#endif
