// GLSL ES 3.00 sources of the renderer's programs.
#pragma once

namespace engine::shaders {

// Instanced meshes: per-instance model and normal matrices, colour, emission (a = 1 when lit) and
// texture tiling. One directional light plus ambient, evaluated per vertex. Triangles built on the CPU
// (lines, trails, text, the overlay) go through it too, as one unlit identity instance: a software
// driver builds code for each program and state it meets, so fewer programs start sooner.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec3 i_normal0;
layout(location = 9) in vec3 i_normal1;
layout(location = 10) in vec3 i_normal2;
layout(location = 11) in vec4 i_color;
layout(location = 12) in vec4 i_emission;
layout(location = 13) in vec4 i_uv;
uniform mat4 u_viewProjection;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 v_color;
out vec2 v_uv;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    gl_Position = u_viewProjection * model * vec4(a_position, 1.0);
    vec3 n = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_normal);
    vec3 light = mix(vec3(1.0), u_ambient + u_lightColor * max(dot(n, u_toLight), 0.0), i_emission.a);
    vec4 base = i_color * a_color;
    v_color = vec4(base.rgb * light + i_emission.rgb, base.a);
    v_uv = a_uv * i_uv.xy + i_uv.zw;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

// For untextured materials: skipping the texture fetch is a large share of software GL's per-pixel work.
inline constexpr const char* kMeshFragmentPlain = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color;
}
)";

} // namespace engine::shaders
