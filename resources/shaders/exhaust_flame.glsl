// The spitting flame at an exhaust pipe, as strong as _Work says.
#include "include/flame.glsl"

#pragma float _Work 0

#ifdef VERTEX
void Prepare() { PrepareFlame(_Work, 0.55); }
#endif
