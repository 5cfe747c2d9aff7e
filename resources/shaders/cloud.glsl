// A cloud, which thins and greys as _Brightness falls from 1 to 0.
#pragma float _Brightness 1

#ifdef VERTEX
void Prepare() { color *= vec4(vec3(0.5 + 0.5 * Saturate(_Brightness)), 1.0) * Saturate(_Brightness); }
#else
vec4 Shade() { return texture(unit0, uv) * color; }
#endif
