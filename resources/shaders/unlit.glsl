// A tinted picture that keeps its brightness at night: flames, the sun and the moon.
#ifdef VERTEX
void Prepare() { color = cornerColor; }
#else
vec4 Shade() { return texture(unit0, uv) * color; }
#endif
