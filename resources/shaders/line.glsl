// Lines and plain colour.
#include "include/shapes.glsl"

#ifdef VERTEX
void Prepare() {}
#else
vec4 Shade() { return color * LineCoverage(); }
#endif
