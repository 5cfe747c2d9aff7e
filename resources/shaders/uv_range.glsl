// A diagnostic: red runs from _U.x to _U.y across the picture, and green from _V.x to _V.y up it.
#pragma vector _U 0 0 0 0
#pragma vector _V 0 0 0 0

#ifdef VERTEX
void Prepare() { color *= vec4(mix(_U.x, _U.y, shape.x), mix(_V.x, _V.y, shape.y), 0.5, 1.0); }
#else
vec4 Shade() { return color * texture(unit0, uv).a; }
#endif
