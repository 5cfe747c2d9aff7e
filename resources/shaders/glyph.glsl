// Text, and the small shapes and pictures between texts.
#include "include/shapes.glsl"

#pragma covers sprite
#pragma covers line
#pragma covers box

#ifdef VERTEX
void Prepare() {}
#else
// uv is in texels of the distance field; shape.xy are the slope and offset that turn its value into coverage.
float GlyphCoverage() { return Saturate(texture(unit1, uv / vec2(textureSize(unit1, 0))).r * shape.x + shape.y); }

vec4 Shade() {
    vec4 picture = texture(unit0, uv);
    float coverage = mix(LineCoverage(), GlyphCoverage(), kind == glyphKind);
    return kind == boxKind ? ShadeBox() : color * (kind == pictureKind ? picture : vec4(coverage));
}
#endif
