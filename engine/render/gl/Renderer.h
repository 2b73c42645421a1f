#pragma once
// Draws FrameData with OpenGL 3.3 core / ES 3.0: instanced meshes with hemisphere ambient and
// up to four lights, see-through meshes, billboard particles, render-to-texture cameras.
// Needs the context current for its whole life.
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/gl/GlApi.h"

namespace eng {

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int particles = 0;
    int passes = 0;
    int64_t triangles = 0;
    int64_t uploadedBytes = 0;  // instance and particle data sent to GL this frame
};

class Renderer {
  public:
    explicit Renderer(const gl::Api& gl) : m_gl(gl) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders and uploads the built-in meshes; false (logged) on failure.
    bool Init();
    bool Ready() const { return m_ready; }

    // Draws every pass; leaves the screen framebuffer bound with the full-screen viewport.
    void Draw(const FrameData& frame, glm::ivec2 screenSize);
    const RenderStats& Stats() const { return m_stats; }

    // RGBA rows from the top down (image order), of the screen's back buffer or a texture.
    std::vector<uint8_t> ReadScreen(glm::ivec2 size) const;
    std::vector<uint8_t> ReadTexture(const RenderTexture& texture) const;

  private:
    struct MeshBuffers {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    // An instance buffer that lives across frames: only the blocks that differ from what it
    // holds are sent again, so what stands still costs no upload.
    struct InstanceStream {
        uint32_t vbo = 0;
        size_t capacity = 0;               // instances
        std::vector<MeshInstance> shadow;  // what the buffer holds
    };
    // One stream per mesh and detail, per pass slot (passes come in the same order each frame).
    struct PassStreams {
        std::array<InstanceStream, kPrimitiveCount * 2> opaque;
        InstanceStream transparent;
    };
    struct Target {
        std::weak_ptr<RenderTexture> owner;
        uint32_t texture = 0, framebuffer = 0, depth = 0;
    };
    struct Program {
        uint32_t id = 0;
        int viewProj = -1, view = -1, proj = -1, eye = -1, ambientSky = -1, ambientGround = -1,
            lightPos = -1, lightColor = -1, lightCount = -1;
    };

    // defines: lines after the version header ("#define X 1\n").
    bool Compile(Program& p, const char* vs, const char* fs, const char* name,
                 const char* defines = "");
    bool PrepareTarget(const std::shared_ptr<RenderTexture>& rt);
    void ReleaseDeadTargets();
    void DrawPass(size_t slot, const CameraPass& pass, const FrameData& frame);
    const MeshBuffers& MeshFor(size_t type, bool coarse) const;
    void Upload(InstanceStream& stream, const MeshInstance* instances, size_t count);
    void DrawMeshes(const MeshBuffers& mesh, const InstanceStream& stream, size_t first,
                    size_t count);
    void DrawParticles(const std::vector<ParticleInstance>& particles, bool additive);
    std::vector<uint8_t> ReadBound(glm::ivec2 size) const;

    const gl::Api& m_gl;
    bool m_ready = false;
    Program m_mesh, m_meshPoint, m_particle;  // meshes without and with point lights
    std::array<MeshBuffers, kPrimitiveCount * 2> m_meshes{};  // full, then coarse
    std::vector<PassStreams> m_streams;
    std::vector<MeshInstance> m_scratch;
    uint32_t m_particleVao = 0, m_cornerVbo = 0, m_particleVbo = 0;
    std::vector<Target> m_targets;
    RenderStats m_stats;
};

}  // namespace eng
