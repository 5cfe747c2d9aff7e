// Comes before every shader. A shader then gives `void Prepare()` for the vertex stage, the only one that can read
// its named values, and `vec4 Shade()` for the fragment stage. Colours are premultiplied; alpha 0 adds light.
precision highp float;
precision highp int;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

const float pictureKind = 0.0;
const float lineKind = 1.0;
const float boxKind = 2.0;
const float glyphKind = 3.0;

uniform vec2 frameSize;
uniform vec4 light;
uniform float time;

VARYING vec2 uv;
// A picture: (0, 0) to (1, 1) across it, then the place in local units. Other kinds: see shapes.glsl.
VARYING vec4 shape;
VARYING vec4 color;
flat VARYING vec4 borderColor;
flat VARYING float kind;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
vec4 Premultiply(vec4 straight) { return vec4(straight.rgb, 1.0) * Saturate(straight.a); }

#ifdef VERTEX
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerShape;
layout(location = 3) in vec4 cornerColor;
layout(location = 4) in vec4 cornerBorderColor;
layout(location = 5) in vec2 cornerKindAndValues;

uniform highp sampler2D valueTable;

vec4 Values(int offset) {
    uint index = uint(cornerKindAndValues.y) + uint(offset);
    return texelFetch(valueTable, ivec2(index % uint(VALUE_TABLE_WIDTH), index / uint(VALUE_TABLE_WIDTH)), 0);
}

void Prepare();

void main() {
    gl_Position = vec4(cornerPosition / frameSize * 2.0 - 1.0, 0.0, 1.0);
    uv = cornerUv;
    shape = cornerShape;
    color = cornerColor * light;
    borderColor = cornerBorderColor * light;
    kind = cornerKindAndValues.x;
    Prepare();
}
#else
uniform sampler2D unit0;
uniform sampler2D unit1;
uniform sampler2D unit2;

out vec4 result;

vec4 Shade();

void main() { result = Shade(); }
#endif
