#include "engine/render/FrameData.h"

namespace eng {

void CameraPass::Reset() {
    camera = nullptr;
    target = nullptr;
    for (auto& v : opaque)
        v.clear();
    for (auto& v : opaqueCoarse)
        v.clear();
    transparent.clear();
    additive.clear();
    blended.clear();
    worldUi.clear();
}

size_t CameraPass::MeshCount() const {
    size_t n = transparent.size();
    for (auto& v : opaque)
        n += v.size();
    for (auto& v : opaqueCoarse)
        n += v.size();
    return n;
}

// The reference holds only until the next AddPass, which may move the passes.
CameraPass& FrameData::AddPass() {
    if (passCount == passes.size()) passes.emplace_back();
    CameraPass& p = passes[passCount++];
    p.Reset();
    return p;
}

const CameraPass* FrameData::FirstScreenPass() const {
    for (size_t i = 0; i < passCount; ++i)
        if (!passes[i].target) return &passes[i];
    return nullptr;
}

}  // namespace eng
