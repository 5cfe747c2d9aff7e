// A wash of colour in the shape of what is drawn, as an extra material over a selected part.
#pragma color _Color 0.56 0.72 1 0.45

#ifdef VERTEX
void Prepare() { color = Premultiply(_Color); }
#else
vec4 Shade() { return color * texture(unit0, uv).a; }
#endif
