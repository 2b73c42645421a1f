#include "engine/render/gl/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Lighting is split by what varies across a face. Ambient and directional light (the sun and
// the sky fill) are the same over a flat face, so they are lit once per vertex; only point
// lights, when a pass has any, are lit per fragment (a second program, POINT_LIGHTS). On a
// software renderer the per-fragment loop over every light cost more than half the frame.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uLightPos[4];
uniform vec4 uLightColor[4];
uniform int uLightCount;
out vec4 vLit;
#ifdef POINT_LIGHTS
out vec3 vWorldPos;
out vec3 vNormal;
out vec3 vAlbedo;
#endif
void main() {
    mat4 m = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 wp = m * vec4(aPos, 1.0);
    gl_Position = uViewProj * wp;
    // For rotation times scale, the inverse transpose is the matrix itself over scale squared.
    vec3 normal = mat3(m) * (aNormal * iParams.yzw);
#ifdef POINT_LIGHTS
    vWorldPos = wp.xyz;
    vNormal = normal;
    vAlbedo = iParams.x > 0.5 ? vec3(0.0) : iColor.rgb;
#endif
    if (iParams.x > 0.5) {
        vLit = iColor;
        return;
    }
    vec3 n = normalize(normal);
    vec3 v = normalize(uEye - wp.xyz);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 spec = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        if (uLightPos[i].w >= 0.5) continue;  // point lights: per fragment
        vec3 l = -uLightPos[i].xyz;
        float ndl = max(dot(n, l), 0.0);
        light += uLightColor[i].rgb * ndl;
        if (ndl > 0.0) {
            vec3 h = normalize(l + v);
            spec += uLightColor[i].rgb * pow(max(dot(n, h), 0.0), 24.0) * 0.12;
        }
    }
    vLit = vec4(iColor.rgb * light + spec, iColor.a);
}
)";

// Without POINT_LIGHTS this just passes on the colour lit per vertex. With it, point lights are
// added on top, fading with the square of the remaining range: at distance 5 with range 10, att is
// 0.5 squared, or 0.25, and at 10 it is 0. The vertex stage sends a black albedo for unlit
// instances, which skips the loop; a lit black surface would gain nothing from it anyway.
const char* kMeshFs = R"(
in vec4 vLit;
out vec4 fragColor;
#ifndef POINT_LIGHTS
void main() {
    fragColor = vLit;
}
#else
in vec3 vWorldPos;
in vec3 vNormal;
in vec3 vAlbedo;
uniform vec4 uLightPos[4];
uniform vec4 uLightColor[4];
uniform highp int uLightCount;  // as in the vertex stage (ES: ints are mediump here)
void main() {
    vec3 c = vLit.rgb;
    if (vAlbedo != vec3(0.0)) {
        vec3 n = normalize(vNormal);
        for (int i = 0; i < 4; ++i) {
            if (i >= uLightCount) break;
            if (uLightPos[i].w < 0.5) continue;
            vec3 d = uLightPos[i].xyz - vWorldPos;
            float dist = length(d);
            float att = clamp(1.0 - dist / max(uLightColor[i].a, 1e-3), 0.0, 1.0);
            att *= att;
            c += vAlbedo * uLightColor[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * att;
        }
    }
    fragColor = vec4(c, vLit.a);
}
#endif
)";

// The corner is added after the view transform, so the quad stays parallel to the screen however
// the camera turns. Corners run from -1 to 1 and are halved, which makes the size the full width:
// size 2 reaches 1 unit to each side.
const char* kParticleVs = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in float iShape;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out float vShape;
void main() {
    vec4 vp = uView * vec4(iPosSize.xyz, 1.0);
    vp.xy += aCorner * iPosSize.w * 0.5;
    gl_Position = uProj * vp;
    vUv = aCorner;
    vColor = iColor;
    vShape = iShape;
}
)";

// Shape is a number sent as a float, so the tests sit halfway between whole values. 0 is a soft
// disc, 1 a bright core with rays along both axes, where x times y is near zero, and anything from
// 1.5 up a ring around radius 0.75 that fades out at 0.55 and 0.95. Nearly clear fragments are
// discarded, which drops the quad's corners.
const char* kParticleFs = R"(
in vec2 vUv;
in vec4 vColor;
in float vShape;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    float a;
    if (vShape < 0.5) {
        a = 1.0 - smoothstep(0.0, 1.0, r);
    } else if (vShape < 1.5) {
        float core = exp(-r * r * 10.0);
        float rays = max(0.0, 1.0 - abs(vUv.x * vUv.y) * 30.0) * max(0.0, 1.0 - r);
        a = clamp(core + rays, 0.0, 1.0);
    } else {
        a = 1.0 - smoothstep(0.0, 0.2, abs(r - 0.75));
    }
    if (a <= 0.003) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace

Renderer::~Renderer() {
    if (!m_gl.DeleteBuffers) return;
    for (auto& m : m_meshes) {
        if (!m.vao) continue;
        m_gl.DeleteVertexArrays(1, &m.vao);
        m_gl.DeleteBuffers(1, &m.vbo);
        m_gl.DeleteBuffers(1, &m.ibo);
    }
    for (auto& p : m_streams) {
        for (auto& s : p.opaque)
            if (s.vbo) m_gl.DeleteBuffers(1, &s.vbo);
        if (p.transparent.vbo) m_gl.DeleteBuffers(1, &p.transparent.vbo);
    }
    m_gl.DeleteVertexArrays(1, &m_particleVao);
    m_gl.DeleteBuffers(1, &m_cornerVbo);
    m_gl.DeleteBuffers(1, &m_particleVbo);
    for (auto& t : m_targets) {
        m_gl.DeleteFramebuffers(1, &t.framebuffer);
        m_gl.DeleteTextures(1, &t.texture);
        m_gl.DeleteRenderbuffers(1, &t.depth);
        if (auto rt = t.owner.lock()) rt->m_texture = rt->m_framebuffer = rt->m_depth = 0;
    }
    if (m_mesh.id) m_gl.DeleteProgram(m_mesh.id);
    if (m_meshPoint.id) m_gl.DeleteProgram(m_meshPoint.id);
    if (m_particle.id) m_gl.DeleteProgram(m_particle.id);
}

// Builds one program and looks up its uniforms; name is used only in log messages. The defines let
// one source pair give both mesh programs.
bool Renderer::Compile(Program& p, const char* vs, const char* fs, const char* name,
                       const char* defines) {
    // GLSL wants #version ahead of everything else, so the header comes first, then the defines,
    // then the body.
    const std::string header = m_gl.ShaderHeader() + defines;
    auto stage = [&](GLenum type, const char* body) -> GLuint {
        const std::string src = header + body;
        const char* text = src.c_str();
        const GLuint s = m_gl.CreateShader(type);
        m_gl.ShaderSource(s, 1, &text, nullptr);
        m_gl.CompileShader(s);
        GLint ok = 0;
        m_gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            m_gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            Log::Error("{} shader does not compile: {}", name, log);
            m_gl.DeleteShader(s);
            return 0;
        }
        return s;
    };
    // Both stages are compiled before either is checked, so errors in both reach the log in one
    // run.
    const GLuint v = stage(GL_VERTEX_SHADER, vs);
    const GLuint f = stage(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) m_gl.DeleteShader(v);
        if (f) m_gl.DeleteShader(f);
        return false;
    }
    p.id = m_gl.CreateProgram();
    m_gl.AttachShader(p.id, v);
    m_gl.AttachShader(p.id, f);
    m_gl.LinkProgram(p.id);
    // A shader attached to a program is only marked for deletion here and goes away together with
    // the program.
    m_gl.DeleteShader(v);
    m_gl.DeleteShader(f);
    GLint ok = 0;
    m_gl.GetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        m_gl.GetProgramInfoLog(p.id, sizeof log, nullptr, log);
        Log::Error("{} shader does not link: {}", name, log);
        return false;
    }
    // A name the program does not use gives -1, and GL ignores uniform calls on location -1. That
    // is why one Program struct can serve both meshes and particles. For the light arrays the
    // location is that of element 0.
    auto loc = [&](const char* u) { return m_gl.GetUniformLocation(p.id, u); };
    p.viewProj = loc("uViewProj");
    p.view = loc("uView");
    p.proj = loc("uProj");
    p.eye = loc("uEye");
    p.ambientSky = loc("uAmbientSky");
    p.ambientGround = loc("uAmbientGround");
    p.lightPos = loc("uLightPos");
    p.lightColor = loc("uLightColor");
    p.lightCount = loc("uLightCount");
    return true;
}

bool Renderer::Init() {
    if (m_ready) return true;
    if (!m_gl.CreateShader) {
        Log::Error("renderer: no OpenGL entry points loaded");
        return false;
    }
    if (!Compile(m_mesh, kMeshVs, kMeshFs, "mesh") ||
        !Compile(m_meshPoint, kMeshVs, kMeshFs, "mesh with point lights",
                 "#define POINT_LIGHTS 1\n") ||
        !Compile(m_particle, kParticleVs, kParticleFs, "particle"))
        return false;

    for (size_t slot = 0; slot < m_meshes.size(); ++slot) {
        const PrimitiveType t = PrimitiveMesh::All()[slot % kPrimitiveCount];
        const bool coarse = slot >= kPrimitiveCount;
        if (coarse && !PrimitiveMesh::HasCoarse(t)) continue;  // drawn with the full mesh
        const MeshData data =
            PrimitiveMesh::Build(t, coarse ? MeshDetail::Coarse : MeshDetail::Full);
        MeshBuffers& m = m_meshes[slot];
        m_gl.GenVertexArrays(1, &m.vao);
        m_gl.GenBuffers(1, &m.vbo);
        m_gl.GenBuffers(1, &m.ibo);
        m_gl.BindVertexArray(m.vao);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
        m_gl.BufferData(GL_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                        data.vertices.data(), GL_STATIC_DRAW);
        m_gl.EnableVertexAttribArray(0);
        m_gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                 reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        m_gl.EnableVertexAttribArray(1);
        m_gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                 reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        // The instance attributes point into whichever stream draws next (DrawMeshes).
        for (GLuint i = 0; i < 6; ++i) {
            m_gl.EnableVertexAttribArray(2 + i);
            m_gl.VertexAttribDivisor(2 + i, 1);
        }
        m_gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        m_gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                        data.indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<int>(data.indices.size());
    }

    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    m_gl.GenVertexArrays(1, &m_particleVao);
    m_gl.GenBuffers(1, &m_cornerVbo);
    m_gl.GenBuffers(1, &m_particleVbo);
    m_gl.BindVertexArray(m_particleVao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_cornerVbo);
    m_gl.BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    m_gl.EnableVertexAttribArray(0);
    m_gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    m_gl.EnableVertexAttribArray(1);
    m_gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(ParticleInstance, position)));
    m_gl.EnableVertexAttribArray(2);
    m_gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
    m_gl.EnableVertexAttribArray(3);
    m_gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(ParticleInstance, shape)));
    for (GLuint i = 1; i <= 3; ++i)
        m_gl.VertexAttribDivisor(i, 1);
    m_gl.BindVertexArray(0);

    if (const GLenum err = m_gl.GetError(); err != GL_NO_ERROR) {
        Log::Error("renderer setup failed with GL error 0x{:X}", err);
        return false;
    }
    m_ready = true;
    return true;
}

// Builds the GL objects the first time a texture is drawn to; a nonzero framebuffer id means that
// is done. On success the new framebuffer stays bound.
bool Renderer::PrepareTarget(const std::shared_ptr<RenderTexture>& rt) {
    if (rt->m_framebuffer) return true;
    Target t;
    t.owner = rt;
    m_gl.GenTextures(1, &t.texture);
    m_gl.BindTexture(GL_TEXTURE_2D, t.texture);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->width(), rt->height(), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps. Only level 0 exists here, so without this
    // line the texture would be incomplete when sampled.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_gl.GenRenderbuffers(1, &t.depth);
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, t.depth);
    m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt->width(), rt->height());
    m_gl.GenFramebuffers(1, &t.framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    const GLenum status = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render texture {}x{} is not usable (0x{:X})", rt->width(), rt->height(),
                   status);
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        m_gl.DeleteFramebuffers(1, &t.framebuffer);
        m_gl.DeleteTextures(1, &t.texture);
        m_gl.DeleteRenderbuffers(1, &t.depth);
        return false;
    }
    rt->m_texture = t.texture;
    rt->m_framebuffer = t.framebuffer;
    rt->m_depth = t.depth;
    // The list keeps its own copy of the ids because it must still free them after the texture
    // object is gone. The owner is held weakly, so the list does not keep it alive.
    m_targets.push_back(t);
    return true;
}

// Frees GL objects whose texture has died. The last entry moves into the gap and i stays put so
// that it is checked too: with A, dead B, C, index 1 becomes C and is looked at next. Doing this
// from Draw means a texture can be dropped while no context is current.
void Renderer::ReleaseDeadTargets() {
    for (size_t i = 0; i < m_targets.size();) {
        if (!m_targets[i].owner.expired()) {
            ++i;
            continue;
        }
        m_gl.DeleteFramebuffers(1, &m_targets[i].framebuffer);
        m_gl.DeleteTextures(1, &m_targets[i].texture);
        m_gl.DeleteRenderbuffers(1, &m_targets[i].depth);
        m_targets[i] = m_targets.back();
        m_targets.pop_back();
    }
}

void Renderer::Draw(const FrameData& frame, glm::ivec2 screenSize) {
    m_stats = {};
    if (!m_ready) return;
    ReleaseDeadTargets();
    for (size_t i = 0; i < frame.passCount; ++i) {
        const CameraPass& pass = frame.passes[i];
        if (pass.target && !PrepareTarget(pass.target)) continue;
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, pass.target ? pass.target->m_framebuffer : 0);
        if (m_streams.size() <= i) m_streams.resize(i + 1);
        DrawPass(i, pass, frame);
        if (pass.target) ++pass.target->m_renders;
        ++m_stats.passes;
    }
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    m_gl.BindVertexArray(0);
    m_gl.UseProgram(0);
    m_gl.Viewport(0, 0, screenSize.x, screenSize.y);
    m_gl.DepthMask(GL_TRUE);
    m_gl.Disable(GL_DEPTH_TEST);
    m_gl.Disable(GL_CULL_FACE);
    m_gl.Disable(GL_BLEND);
}

void Renderer::DrawPass(size_t slot, const CameraPass& pass, const FrameData& frame) {
    m_gl.Viewport(0, 0, pass.size.x, pass.size.y);
    m_gl.Disable(GL_SCISSOR_TEST);
    m_gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_gl.DepthMask(GL_TRUE);
    if (pass.clear == CameraClear::Color) {
        m_gl.ClearColor(pass.background.x, pass.background.y, pass.background.z, pass.background.w);
        m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == CameraClear::Depth) {
        m_gl.Clear(GL_DEPTH_BUFFER_BIT);
    }

    // Meshes are wound so that cross(b - a, c - a) points out; in a left-handed world seen
    // through a left-handed projection that is clockwise on screen.
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);
    m_gl.Enable(GL_CULL_FACE);
    m_gl.CullFace(GL_BACK);
    m_gl.FrontFace(GL_CW);
    m_gl.Disable(GL_BLEND);

    const glm::mat4 viewProj = pass.projection * pass.view;
    bool points = false;
    for (int i = 0; i < frame.lightCount; ++i)
        points = points || frame.lights[static_cast<size_t>(i)].position.w > 0.5f;
    const Program& mesh = points ? m_meshPoint : m_mesh;
    m_gl.UseProgram(mesh.id);
    m_gl.UniformMatrix4fv(mesh.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    m_gl.Uniform3fv(mesh.eye, 1, glm::value_ptr(pass.eye));
    m_gl.Uniform3fv(mesh.ambientSky, 1, glm::value_ptr(frame.ambientSky));
    m_gl.Uniform3fv(mesh.ambientGround, 1, glm::value_ptr(frame.ambientGround));
    glm::vec4 pos[Light::kMaxLights], col[Light::kMaxLights];
    for (int i = 0; i < Light::kMaxLights; ++i) {
        pos[i] = frame.lights[static_cast<size_t>(i)].position;
        col[i] = frame.lights[static_cast<size_t>(i)].color;
    }
    m_gl.Uniform4fv(mesh.lightPos, Light::kMaxLights, glm::value_ptr(pos[0]));
    m_gl.Uniform4fv(mesh.lightColor, Light::kMaxLights, glm::value_ptr(col[0]));
    m_gl.Uniform1i(mesh.lightCount, frame.lightCount);

    PassStreams& streams = m_streams[slot];
    for (size_t i = 0; i < kPrimitiveCount * 2; ++i) {
        const size_t type = i % kPrimitiveCount;
        const auto& list = i < kPrimitiveCount ? pass.opaque[type] : pass.opaqueCoarse[type];
        InstanceStream& stream = streams.opaque[i];
        Upload(stream, list.data(), list.size());
        if (!list.empty()) DrawMeshes(MeshFor(type, i >= kPrimitiveCount), stream, 0, list.size());
    }
    if (!pass.transparent.empty()) {
        m_gl.Enable(GL_BLEND);
        m_gl.BlendEquation(GL_FUNC_ADD);
        m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                               GL_ONE_MINUS_SRC_ALPHA);
        m_gl.DepthMask(GL_FALSE);
        // Back to front as sorted; neighbours of one mesh share a draw, which keeps the order.
        m_scratch.clear();
        for (const TransparentMesh& t : pass.transparent)
            m_scratch.push_back(t.instance);
        Upload(streams.transparent, m_scratch.data(), m_scratch.size());
        const auto& list = pass.transparent;
        for (size_t first = 0; first < list.size();) {
            size_t end = first + 1;
            while (end < list.size() && list[end].mesh == list[first].mesh &&
                   list[end].detail == list[first].detail)
                ++end;
            DrawMeshes(MeshFor(static_cast<size_t>(list[first].mesh),
                               list[first].detail == MeshDetail::Coarse),
                       streams.transparent, first, end - first);
            first = end;
        }
    }

    if (!pass.additive.empty() || !pass.blended.empty()) {
        m_gl.UseProgram(m_particle.id);
        m_gl.UniformMatrix4fv(m_particle.view, 1, GL_FALSE, glm::value_ptr(pass.view));
        m_gl.UniformMatrix4fv(m_particle.proj, 1, GL_FALSE, glm::value_ptr(pass.projection));
        m_gl.Enable(GL_BLEND);
        m_gl.BlendEquation(GL_FUNC_ADD);
        m_gl.DepthMask(GL_FALSE);
        m_gl.Disable(GL_CULL_FACE);
        DrawParticles(pass.blended, false);
        DrawParticles(pass.additive, true);
    }
    m_gl.DepthMask(GL_TRUE);
}

const Renderer::MeshBuffers& Renderer::MeshFor(size_t type, bool coarse) const {
    const MeshBuffers& c = m_meshes[kPrimitiveCount + type];
    return coarse && c.vao ? c : m_meshes[type];
}

void Renderer::Upload(InstanceStream& stream, const MeshInstance* instances, size_t count) {
    if (count == 0) return;  // the buffer keeps its contents for the next frame
    constexpr size_t kSize = sizeof(MeshInstance);
    if (!stream.vbo) m_gl.GenBuffers(1, &stream.vbo);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    if (count > stream.capacity) {
        stream.capacity = std::max<size_t>({count, stream.capacity + stream.capacity / 2, 64});
        m_gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacity * kSize), nullptr,
                        GL_DYNAMIC_DRAW);
        stream.shadow.clear();
    }
    // Blocks of instances: a figure's parts sit together, so what moved comes in a few runs.
    constexpr size_t kBlock = 16;
    const auto same = [&](size_t at) {
        const size_t n = std::min(kBlock, count - at);
        return at + n <= stream.shadow.size() &&
               std::memcmp(instances + at, stream.shadow.data() + at, n * kSize) == 0;
    };
    for (size_t at = 0; at < count;) {
        if (same(at)) {
            at += kBlock;
            continue;
        }
        const size_t from = at;
        while (at < count && !same(at))
            at += kBlock;
        const size_t to = std::min(at, count);
        m_gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from * kSize),
                           static_cast<GLsizeiptr>((to - from) * kSize), instances + from);
        m_stats.uploadedBytes += static_cast<int64_t>((to - from) * kSize);
    }
    stream.shadow.assign(instances, instances + count);
}

void Renderer::DrawMeshes(const MeshBuffers& m, const InstanceStream& stream, size_t first,
                          size_t count) {
    m_gl.BindVertexArray(m.vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, stream.vbo);
    const size_t base = first * sizeof(MeshInstance);
    for (GLuint i = 0; i < 6; ++i)
        m_gl.VertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                 reinterpret_cast<void*>(base + sizeof(glm::vec4) * i));
    m_gl.DrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr,
                               static_cast<GLsizei>(count));
    ++m_stats.drawCalls;
    m_stats.meshInstances += static_cast<int>(count);
    m_stats.triangles += static_cast<int64_t>(m.indexCount / 3) * static_cast<int64_t>(count);
}

void Renderer::DrawParticles(const std::vector<ParticleInstance>& particles, bool additive) {
    if (particles.empty()) return;
    if (additive)
        m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                               GL_ONE_MINUS_SRC_ALPHA);
    m_gl.BindVertexArray(m_particleVao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_particleVbo);
    m_gl.BufferData(GL_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleInstance)),
                    particles.data(), GL_STREAM_DRAW);
    m_stats.uploadedBytes += static_cast<int64_t>(particles.size() * sizeof(ParticleInstance));
    m_gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
    ++m_stats.drawCalls;
    m_stats.triangles += 2 * static_cast<int64_t>(particles.size());
    m_stats.particles += static_cast<int>(particles.size());
}

// Reads from whichever framebuffer is bound, so callers bind theirs first. The result has 4 bytes
// per pixel and no padding between rows.
std::vector<uint8_t> Renderer::ReadBound(glm::ivec2 size) const {
    std::vector<uint8_t> px(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    m_gl.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL reads bottom-up; images go top-down.
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With height 5, rows 0 and 4 then 1 and 3 change places, and
    // row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = px.data() + static_cast<size_t>(y) * row;
        uint8_t* b = px.data() + static_cast<size_t>(size.y - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    return px;
}

std::vector<uint8_t> Renderer::ReadScreen(glm::ivec2 size) const {
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Raised to at least 1 by 1, since a negative side would turn into a huge buffer size.
    return ReadBound(glm::max(size, glm::ivec2(1)));
}

std::vector<uint8_t> Renderer::ReadTexture(const RenderTexture& texture) const {
    // A texture that has not been drawn to yet has no framebuffer and gives an empty result.
    if (!texture.m_framebuffer) return {};
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, texture.m_framebuffer);
    auto px = ReadBound({texture.width(), texture.height()});
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return px;
}

}  // namespace eng
