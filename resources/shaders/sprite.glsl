// A tinted picture: what a renderer without a material is drawn with.
#include "include/shapes.glsl"

#pragma covers line
#pragma color _Color 1 1 1 1
#pragma tint _Color
#pragma picture _Texture2D

#ifdef VERTEX
void Prepare() {}
#else
vec4 Shade() { return (kind == lineKind ? vec4(LineCoverage()) : texture(unit0, uv)) * color; }
#endif
