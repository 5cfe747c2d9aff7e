// Every part, in one shader so that a whole vehicle is one draw call: a picture in full colour, a paint mask
// (_PAINT_MASK) or three layers of tinted texture (_LAYERS).
#include "include/part_state.glsl"
#include "include/shapes.glsl"

#pragma covers sprite
#pragma covers line

#pragma color _ColorLayer0 1 1 1 1
#pragma color _ColorLayer1 1 1 1 1
#pragma color _ColorLayer2 1 1 1 1
#pragma float _PAINT_MASK 0
#pragma float _LAYERS 0

#pragma float _RotateLayer0 0
#pragma float _SizeLayer0 1
#pragma float _OffsetXLayer0 0
#pragma float _OffsetYLayer0 0
#pragma float _DeformationLayer0 0
#pragma float _RotateLayer1 0
#pragma float _SizeLayer1 1
#pragma float _OffsetXLayer1 0
#pragma float _OffsetYLayer1 0
#pragma float _DeformationLayer1 0
#pragma float _RotateLayer2 0
#pragma float _SizeLayer2 1
#pragma float _OffsetXLayer2 0
#pragma float _OffsetYLayer2 0
#pragma float _DeformationLayer2 0

#pragma tile _LayerTexture0 0 _SizeLayer0
#pragma tile _LayerTexture1 1 _SizeLayer1
#pragma tile _LayerTexture2 2 _SizeLayer2
#pragma alias _LeyerTexture2 _LayerTexture2

flat VARYING vec4 paint0;
flat VARYING vec4 paint1;
flat VARYING vec4 paint2;
flat VARYING vec4 tile0;
flat VARYING vec4 tile1;
flat VARYING vec4 tile2;
flat VARYING float isMask;
VARYING vec2 uv0;
VARYING vec4 uv12;

#ifdef VERTEX
vec2 LayerUv(float degrees, float size, float offsetX, float offsetY, float deformation) {
    const float smallestSize = 0.001;
    float sine = sin(radians(degrees));
    float cosine = cos(radians(degrees));
    float stretch = deformation < 0.0 ? 1.0 / (1.0 - deformation) : 1.0 + deformation;
    vec2 turned = mat2(cosine, -sine, sine, cosine) * (shape.xy - vec2(offsetX, offsetY));
    return turned / vec2(stretch, 1.0) / (abs(size) < smallestSize ? smallestSize : size);
}

void Prepare() {
    PrepareState();
    bool layered = _LAYERS != 0.0;
    bool masked = _PAINT_MASK != 0.0;
    isMask = float(masked);

    // A tile has no width until it is given a texture. The first layer then shows the picture, the others nothing.
    bool tiled = _LayerTexture0.z != 0.0;
    tile0 = tiled ? _LayerTexture0 : vec4(0.0, 0.0, 1.0, 1.0);
    tile1 = _LayerTexture1;
    tile2 = _LayerTexture2;
    paint0 = layered || masked ? Premultiply(_ColorLayer0) : vec4(1.0);
    paint1 = masked || tile1.z != 0.0 ? Premultiply(_ColorLayer1) : vec4(0.0);
    paint2 = masked || tile2.z != 0.0 ? Premultiply(_ColorLayer2) : vec4(0.0);

    uv0 = tiled ? LayerUv(_RotateLayer0, _SizeLayer0, _OffsetXLayer0, _OffsetYLayer0, _DeformationLayer0) : uv;
    uv12.xy = LayerUv(_RotateLayer1, _SizeLayer1, _OffsetXLayer1, _OffsetYLayer1, _DeformationLayer1);
    uv12.zw = LayerUv(_RotateLayer2, _SizeLayer2, _OffsetXLayer2, _OffsetYLayer2, _DeformationLayer2);
}
#else
vec4 Over(vec4 upper, vec4 lower) { return upper + lower * (1.0 - upper.a); }

// Red, green and blue weigh the three paints; what they share stays white and what they lack is outline.
vec4 Unmask(vec4 mask) {
    const vec4 outline = vec4(0.133, 0.188, 0.247, 1.0);
    float white = min(mask.r, min(mask.g, mask.b));
    vec3 weights = mask.rgb - white;
    float total = weights.r + weights.g + weights.b + white;
    vec4 painted = weights.r * paint0 + weights.g * paint1 + weights.b * paint2 + white;
    return painted * min(1.0, mask.a / max(total, 1e-4)) + outline * max(mask.a - total, 0.0);
}

vec4 Shade() {
    vec4 base = texture(unit0, tile0.xy + fract(uv0) * tile0.zw);
    vec4 middle = texture(unit1, tile1.xy + fract(uv12.xy) * tile1.zw) * paint1;
    vec4 top = texture(unit2, tile2.xy + fract(uv12.zw) * tile2.zw) * paint2;
    vec4 paint = isMask != 0.0 ? Unmask(base) : Over(top, Over(middle, base * paint0));
    return ShadeState(kind == lineKind ? vec4(LineCoverage()) : paint);
}
#endif
