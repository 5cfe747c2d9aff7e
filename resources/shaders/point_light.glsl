// The glow of a point light.
#pragma float intensity 1

#ifdef VERTEX
void Prepare() { color = vec4(cornerColor.rgb, cornerColor.a * 0.35) * (1.0 - exp(-0.7 * intensity)); }
#else
vec4 Shade() {
    float falloff = Saturate(1.0 - length(shape.xy * 2.0 - 1.0));
    return color * falloff * falloff;
}
#endif
