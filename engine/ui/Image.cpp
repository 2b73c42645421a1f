#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

void Image::SetFillAmount(float f) {
    m_fill = std::clamp(std::isfinite(f) ? f : 0.0f, 0.0f, 1.0f);
}

bool Image::SetSprite(const std::string& pack, const std::string& name) {
    m_pack = pack;
    m_name = name;
    m_sprite = Engine::Get().System<UiSystem>().Sprites().Find(pack, name);
    m_missing = !m_sprite;
    if (m_missing) Log::Warning("Sprite is null {}/{}", pack, name);
    return !m_missing;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_missing = false;
    m_pack.clear();
    m_name = m_sprite ? m_sprite->key : std::string();
}

void Image::ClearSprite() {
    m_sprite.reset();
    m_missing = false;
    m_pack.clear();
    m_name.clear();
}

void Image::Paint(const PaintContext& ctx) {
    if (m_missing) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const ImU32 col = UiPainter::Pack(FinalColor(ctx.alpha));
    if ((col & IM_COL32_A_MASK) == 0 || r.width() <= 0 || r.height() <= 0) return;
    ImTextureID tex = nullptr;
    if (m_sprite) {
        tex = ctx.painter.sprites().TextureFor(*m_sprite, ctx.painter.atlasTexture());
        if (!m_sprite->inAtlas && !tex) return;  // nowhere to draw it from yet
        if (preserveAspect && m_sprite->width > 0 && m_sprite->height > 0) {
            const float sa =
                static_cast<float>(m_sprite->width) / static_cast<float>(m_sprite->height);
            const glm::vec2 c = r.center();
            glm::vec2 sz = r.size();
            if (sz.x / sz.y > sa)
                sz.x = sz.y * sa;
            else
                sz.y = sz.x / sa;
            r = {c - sz * 0.5f, c + sz * 0.5f};
        }
    }
    if (type == Type::Filled && m_fill < 1.0f) {
        PaintFilled(ctx, r, col, tex);
        return;
    }
    glm::vec2 q[4] = {ctx.toList.Apply({r.min.x, r.max.y}), ctx.toList.Apply(r.max),
                      ctx.toList.Apply({r.max.x, r.min.y}), ctx.toList.Apply(r.min)};
    if (m_sprite) {
        const glm::vec2 uv[4] = {m_sprite->uv0,
                                 {m_sprite->uv1.x, m_sprite->uv0.y},
                                 m_sprite->uv1,
                                 {m_sprite->uv0.x, m_sprite->uv1.y}};
        ctx.painter.TexturedQuad(q, uv, col, tex);
    } else if (cornerRadius > 0 && ctx.toList.AxisAligned()) {
        const glm::vec2 mn = glm::min(q[0], q[2]), mx = glm::max(q[0], q[2]);
        const float rad = std::min(cornerRadius * ctx.toList.UniformScale(),
                                   std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f);
        ctx.painter.FillRoundRect(mn, mx, rad, col);
    } else {
        ctx.painter.FillQuad(q, col);
    }
}

void Image::PaintFilled(const PaintContext& ctx, const Rect& r, ImU32 col, ImTextureID tex) {
    if (m_fill <= 0.0f) return;
    const glm::vec2 uv0 = m_sprite ? m_sprite->uv0 : glm::vec2(0.0f);
    const glm::vec2 uv1 = m_sprite ? m_sprite->uv1 : glm::vec2(1.0f);
    auto uvAt = [&](glm::vec2 p) {
        const float u = (p.x - r.min.x) / r.width();
        const float v = (r.max.y - p.y) / r.height();
        return glm::vec2(uv0.x + (uv1.x - uv0.x) * u, uv0.y + (uv1.y - uv0.y) * v);
    };
    std::vector<glm::vec2> pts;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect f = r;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = r.width() * m_fill;
            if (fillOrigin == 1)
                f.min.x = r.max.x - w;
            else
                f.max.x = r.min.x + w;
        } else {
            const float h = r.height() * m_fill;
            if (fillOrigin == 1)
                f.min.y = r.max.y - h;
            else
                f.max.y = r.min.y + h;
        }
        pts = {f.center(), {f.min.x, f.max.y}, f.max, {f.max.x, f.min.y},
               f.min,      {f.min.x, f.max.y}};
    } else {
        // Sweep from the origin's edge midpoint around the centre.
        const glm::vec2 c = r.center();
        const glm::vec2 h = r.size() * 0.5f;
        const float pi = 3.14159265358979f;
        const float startAngles[4] = {-pi / 2, 0.0f, pi / 2, pi};
        const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
        const float dir = fillClockwise ? -1.0f : 1.0f;
        const float sweep = m_fill * 2 * pi;
        auto boundary = [&](float a) {
            const float cs = std::cos(a), sn = std::sin(a);
            const float tx = std::abs(cs) > 1e-6f ? h.x / std::abs(cs) : 1e30f;
            const float ty = std::abs(sn) > 1e-6f ? h.y / std::abs(sn) : 1e30f;
            const float t = std::min(tx, ty);
            return c + glm::vec2(cs, sn) * t;
        };
        pts.push_back(c);
        pts.push_back(boundary(start));
        // Corners passed on the way, in sweep order.
        const float cornerA[4] = {std::atan2(h.y, h.x), std::atan2(h.y, -h.x),
                                  std::atan2(-h.y, -h.x), std::atan2(-h.y, h.x)};
        std::vector<float> passed;
        for (float ca : cornerA) {
            float rel = (ca - start) * dir;
            while (rel <= 0)
                rel += 2 * pi;
            while (rel > 2 * pi)
                rel -= 2 * pi;
            if (rel < sweep) passed.push_back(rel);
        }
        std::sort(passed.begin(), passed.end());
        for (float rel : passed)
            pts.push_back(boundary(start + dir * rel));
        pts.push_back(boundary(start + dir * sweep));
    }
    std::vector<glm::vec2> uvs;
    uvs.reserve(pts.size());
    for (auto& p : pts)
        uvs.push_back(uvAt(p));
    for (auto& p : pts)
        p = ctx.toList.Apply(p);
    ctx.painter.Fan(pts.data(), m_sprite ? uvs.data() : nullptr, static_cast<int>(pts.size()), col,
                    m_sprite ? tex : nullptr);
}

void Image::Configure(const nlohmann::json& j) {
    ConfigureGraphic(j);
    const std::string t = UiJson::String(j, "imageType", "");
    if (t == "Filled") type = Type::Filled;
    if (t == "Simple") type = Type::Simple;
    const std::string m = UiJson::String(j, "fillMethod", "");
    if (m == "Horizontal") fillMethod = FillMethod::Horizontal;
    if (m == "Vertical") fillMethod = FillMethod::Vertical;
    if (m == "Radial360") fillMethod = FillMethod::Radial360;
    if (j.contains("fillMethod") || j.contains("fillAmount")) type = Type::Filled;
    fillOrigin = std::clamp(UiJson::Int(j, "fillOrigin", fillOrigin), 0, 3);
    fillClockwise = UiJson::Bool(j, "fillClockwise", fillClockwise);
    SetFillAmount(UiJson::Float(j, "fillAmount", m_fill));
    preserveAspect = UiJson::Bool(j, "preserveAspect", preserveAspect);
    cornerRadius = std::max(0.0f, UiJson::Float(j, "cornerRadius", cornerRadius));
    const std::string sprite = UiJson::String(j, "sprite", "");
    if (!sprite.empty()) SetSprite(UiJson::String(j, "atlas", "UI"), sprite);
}

void Image::CopyTo(Component& target) const {
    auto& t = static_cast<Image&>(target);
    CopyGraphicTo(t);
    t.type = type;
    t.fillMethod = fillMethod;
    t.fillOrigin = fillOrigin;
    t.fillClockwise = fillClockwise;
    t.preserveAspect = preserveAspect;
    t.cornerRadius = cornerRadius;
    t.m_fill = m_fill;
    t.m_sprite = m_sprite;
    t.m_pack = m_pack;
    t.m_name = m_name;
    t.m_missing = m_missing;
}

}  // namespace eng::ui
