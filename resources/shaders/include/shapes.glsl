// The shapes that need no picture.
#ifdef FRAGMENT
// uv.y is the distance from the line's middle and shape.y the distance at which it has faded out, in pixels.
float LineCoverage() { return Saturate(shape.y - abs(uv.y)); }

// uv is the place from the box's centre; shape is its half size, corner radius and border width, in pixels.
vec4 ShadeBox() {
    vec2 beyond = abs(uv) - shape.xy + shape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
    return mix(color, borderColor, Saturate(outside + shape.w + 0.5)) * Saturate(0.5 - outside);
}
#endif
