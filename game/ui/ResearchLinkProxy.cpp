#include "ui/ResearchLinkProxy.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
float LinkSign(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}
}  // namespace

std::array<ResearchLinkProxy::Segment, 3> ResearchLinkProxy::Geometry(
    glm::vec2 from, glm::vec2 fromSize, glm::vec2 to, glm::vec2 toSize, float width) {
    std::array<Segment, 3> s;
    const glm::vec2 d = to - from;
    // Along: the axis the pieces leave and enter the cells on; across: the line's axis.
    const bool vertical = std::fabs(d.y) > fromSize.y + width;
    const int a = vertical ? 1 : 0, c = vertical ? 0 : 1;
    const float dir = LinkSign(d[a]);
    const float fromEdge = from[a] + dir * fromSize[a] * 0.5f;
    const float toEdge = to[a] - dir * toSize[a] * 0.5f;
    const float mid = (fromEdge + toEdge) * 0.5f;
    // out: from the first cell's edge to the middle of the gap.
    s[0].center[a] = (fromEdge + mid) * 0.5f;
    s[0].center[c] = from[c];
    s[0].size[a] = std::fabs(mid - fromEdge);
    s[0].size[c] = width;
    // line: across at the middle, one width longer so the corners close.
    s[1].center[a] = mid;
    s[1].center[c] = (from[c] + to[c]) * 0.5f;
    s[1].size[a] = width;
    s[1].size[c] = std::fabs(d[c]) + width;
    // in: from the middle into the second cell's edge.
    s[2].center[a] = (mid + toEdge) * 0.5f;
    s[2].center[c] = to[c];
    s[2].size[a] = std::fabs(toEdge - mid);
    s[2].size[c] = width;
    return s;
}

void ResearchLinkProxy::Setup() {
    eng::GameObject* go = gameObject();
    for (size_t i = 0; i < m_parts.size(); ++i) {
        eng::GameObject* part = go ? go->Find(kChildren[i].path) : nullptr;
        m_parts[i] = part ? part->GetComponent<eng::ui::Image>() : nullptr;
        if (!m_parts[i])
            eng::Log::Error("view {}: no child {} with an Image", kTemplate, kChildren[i].path);
    }
}

void ResearchLinkProxy::SetLink(glm::vec2 from, glm::vec2 fromSize, glm::vec2 to, glm::vec2 toSize,
                                float width, const glm::vec4& c) {
    color = c;
    const auto segments = Geometry(from, fromSize, to, toSize, width);
    for (size_t i = 0; i < m_parts.size(); ++i) {
        eng::ui::Image* img = m_parts[i];
        if (!img) continue;
        img->color = c;
        if (auto* rt = img->gameObject()->GetComponent<eng::ui::RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
            rt->sizeDelta = segments[i].size;
            rt->SetAnchoredPosition(segments[i].center);
        }
    }
    inUse = true;
    if (gameObject()) gameObject()->SetActive(true);
}
