/*
 * Draws a sprite or a plain colour into the element's rect. Paint works out the colour, texture
 * and final rect, then hands over to PaintFilled or PaintSliced or draws a single quad itself.
 * Shapes are built in element space with y up, and ctx.toList maps them to the draw list as the
 * last step. The sprite setters keep m_sprite and m_missing in step, which lets Paint tell a plain
 * coloured image from one whose sprite was not found.
 */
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
    // std::clamp would let NaN through, so anything not finite becomes 0 first; infinity therefore
    // gives an empty image, not a full one.
    m_fill = std::clamp(std::isfinite(f) ? f : 0.0f, 0.0f, 1.0f);
}

bool Image::SetSprite(const std::string& pack, const std::string& name) {
    // Stored before the lookup, so spritePack and spriteName still tell what was asked for when
    // nothing is found.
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
    // Read from m_sprite, since the parameter has been moved from. A null sprite is allowed and
    // leaves a plain coloured rectangle.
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
    // Besides saving work, this keeps zero sizes away from the divisions by width and height
    // further on.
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
            // Fit the sprite inside the rect about its centre: a 200x100 sprite in a 100x100 rect
            // has sa = 2 against a ratio of 1, so the height drops to 50.
            if (sz.x / sz.y > sa)
                sz.x = sz.y * sa;
            else
                sz.y = sz.x / sa;
            r = {c - sz * 0.5f, c + sz * 0.5f};
        }
    }
    // A full fill needs no outline and is drawn below as a whole quad.
    if (type == Type::Filled && m_fill < 1.0f) {
        PaintFilled(ctx, r, col, tex);
        return;
    }
    if (type == Type::Sliced && m_sprite && m_sprite->width > 0 && m_sprite->height > 0 &&
        border != glm::vec4(0.0f)) {
        PaintSliced(ctx, r, col, tex);
        return;
    }
    // Top-left, top-right, bottom-right, bottom-left. The uvs below follow the same order, with
    // uv0 at the top-left of the sprite.
    glm::vec2 q[4] = {ctx.toList.Apply({r.min.x, r.max.y}), ctx.toList.Apply(r.max),
                      ctx.toList.Apply({r.max.x, r.min.y}), ctx.toList.Apply(r.min)};
    if (m_sprite) {
        const glm::vec2 uv[4] = {m_sprite->uv0,
                                 {m_sprite->uv1.x, m_sprite->uv0.y},
                                 m_sprite->uv1,
                                 {m_sprite->uv0.x, m_sprite->uv1.y}};
        ctx.painter.TexturedQuad(q, uv, col, tex);
    } else if (cornerRadius > 0 && ctx.toList.AxisAligned()) {
        // The mapping may flip an axis, so the smaller and larger corners are sorted out again
        // after it.
        const glm::vec2 mn = glm::min(q[0], q[2]), mx = glm::max(q[0], q[2]);
        // The radius is scaled like the rect and held to half the shorter side: 15 on a 40x20 box
        // becomes 10.
        const float rad = std::min(cornerRadius * ctx.toList.UniformScale(),
                                   std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f);
        ctx.painter.FillRoundRect(mn, mx, rad, col);
    } else {
        ctx.painter.FillQuad(q, col);
    }
}

// Builds the rim that PaintFilled draws as a triangle fan around pts[0]. Straight fills return a
// closed rim, radial ones an open rim from the start direction to the hand. The points are not yet
// mapped to the draw list.
std::vector<glm::vec2> Image::FillOutline(const Rect& r) const {
    std::vector<glm::vec2> pts;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect f = r;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = r.width() * m_fill;
            // Origin 1 holds the right edge still: for x from 0 to 200 and a fill of 0.25, the
            // filled part runs from 150 to 200.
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
        // The top-left corner comes twice, because the fan needs it again to close its last
        // triangle.
        pts = {f.center(), {f.min.x, f.max.y}, f.max, {f.max.x, f.min.y},
               f.min,      {f.min.x, f.max.y}};
        return pts;
    }
    // A hand turning about a pivot (the centre, an edge's middle or a corner) from a start
    // direction; clockwise turns towards smaller angles.
    const float pi = 3.14159265358979f;
    // fillOrigin is a public field, so it is clamped here too before it indexes the tables below.
    const int o = std::clamp(fillOrigin, 0, 3);
    glm::vec2 c = r.center();
    float start = 0, total = 2 * pi;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    if (fillMethod == FillMethod::Radial360) {
        const float starts[4] = {-pi / 2, 0.0f, pi / 2, pi};
        start = starts[o];
    } else if (fillMethod == FillMethod::Radial180) {
        const glm::vec2 pivots[4] = {
            {c.x, r.min.y}, {r.min.x, c.y}, {c.x, r.max.y}, {r.max.x, c.y}};
        const float inward[4] = {pi / 2, 0.0f, -pi / 2, pi};
        c = pivots[o];
        total = pi;
        // inward points from the edge's middle into the rect, and the hand starts a quarter turn
        // before it. Bottom and clockwise: 90 degrees inward, start at 180, end at 0, so it passes
        // from left to right over the top.
        start = inward[o] - dir * pi / 2;
    } else {
        const glm::vec2 pivots[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
        const float inward[4] = {pi / 4, -pi / 4, -3 * pi / 4, 3 * pi / 4};
        c = pivots[o];
        total = pi / 2;
        // The same with an eighth of a turn: bottom-left and clockwise starts at 90 degrees, up
        // the left edge, and ends at 0, along the bottom.
        start = inward[o] - dir * pi / 4;
    }
    const float sweep = m_fill * total;
    // Follows a ray from the pivot to the nearest side of the rect. Directions almost parallel to
    // a side skip it: the sine of a float pi is slightly below zero, and without the margin a hand
    // lying along the pivot's own edge would stop at length 0.
    auto boundary = [&](float a) {
        const glm::vec2 d(std::cos(a), std::sin(a));
        float t = 1e30f;
        if (d.x > 1e-6f) t = std::min(t, (r.max.x - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.min.x - c.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.max.y - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.min.y - c.y) / d.y);
        return c + d * std::max(t, 0.0f);
    };
    pts.push_back(c);
    pts.push_back(boundary(start));
    // Corners passed on the way, in sweep order (a corner at the pivot is no corner).
    const glm::vec2 corners[4] = {r.max, {r.min.x, r.max.y}, r.min, {r.max.x, r.min.y}};
    float passed[4];
    int n = 0;
    for (const glm::vec2& k : corners) {
        const glm::vec2 v = k - c;
        if (glm::length(v) < 1e-4f) continue;
        // The angle from the start to this corner, counted positive in the direction of the sweep
        // whichever way that is.
        float rel = (std::atan2(v.y, v.x) - start) * dir;
        // Brought into one turn above zero. A corner right on the start direction becomes a full
        // turn and so drops out, as the start point is already in the list.
        while (rel <= 1e-5f)
            rel += 2 * pi;
        while (rel > 2 * pi + 1e-5f)
            rel -= 2 * pi;
        if (rel < sweep - 1e-5f) passed[n++] = rel;
    }
    // The corners come in a fixed order but the sweep can start anywhere, so they are sorted;
    // without them the fan would cut straight across. On a square with Radial360 from the bottom,
    // clockwise at 0.5, the bottom-left (45 degrees) and top-left (135) are passed, giving five
    // points with the centre.
    std::sort(passed, passed + n);
    for (int i = 0; i < n; ++i)
        pts.push_back(boundary(start + dir * passed[i]));
    pts.push_back(boundary(start + dir * sweep));
    return pts;
}

void Image::PaintFilled(const PaintContext& ctx, const Rect& r, ImU32 col, ImTextureID tex) {
    if (m_fill <= 0.0f) return;
    const glm::vec2 uv0 = m_sprite ? m_sprite->uv0 : glm::vec2(0.0f);
    const glm::vec2 uv1 = m_sprite ? m_sprite->uv1 : glm::vec2(1.0f);
    auto uvAt = [&](glm::vec2 p) {
        const float u = (p.x - r.min.x) / r.width();
        // v runs down from the top while y runs up, hence the distance from r.max.y.
        const float v = (r.max.y - p.y) / r.height();
        return glm::vec2(uv0.x + (uv1.x - uv0.x) * u, uv0.y + (uv1.y - uv0.y) * v);
    };
    std::vector<glm::vec2> pts = FillOutline(r);
    std::vector<glm::vec2> uvs;
    uvs.reserve(pts.size());
    // The uvs must be taken before the points are mapped, since uvAt measures against the rect in
    // element space.
    for (auto& p : pts)
        uvs.push_back(uvAt(p));
    for (auto& p : pts)
        p = ctx.toList.Apply(p);
    ctx.painter.Fan(pts.data(), m_sprite ? uvs.data() : nullptr, static_cast<int>(pts.size()), col,
                    m_sprite ? tex : nullptr);
}

void Image::PaintSliced(const PaintContext& ctx, const Rect& r, ImU32 col, ImTextureID tex) {
    const glm::vec2 sz(static_cast<float>(m_sprite->width), static_cast<float>(m_sprite->height));
    // Border in sprite pixels (left, bottom, right, top), at most the sprite itself.
    glm::vec4 b = glm::max(border, glm::vec4(0.0f));
    // The left border is served first and the right gets what remains: 20 and 20 on a sprite 32
    // wide become 20 and 12. Bottom and top go the same way.
    b.x = std::min(b.x, sz.x);
    b.z = std::min(b.z, sz.x - b.x);
    b.y = std::min(b.y, sz.y);
    b.w = std::min(b.w, sz.y - b.y);
    const float unit = pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 1.0f;
    glm::vec4 e = b * unit;  // the border in element units
    // Too small a rect: shrink opposite borders together, as the corners must not overlap.
    if (e.x + e.z > r.width() && e.x + e.z > 0) {
        // Borders of 30 and 10 in a rect 20 wide give k = 0.5, so 15 and 5, and the middle column
        // vanishes.
        const float k = r.width() / (e.x + e.z);
        e.x *= k;
        e.z *= k;
    }
    if (e.y + e.w > r.height() && e.y + e.w > 0) {
        const float k = r.height() / (e.y + e.w);
        e.y *= k;
        e.w *= k;
    }
    const float xs[4] = {r.min.x, r.min.x + e.x, r.max.x - e.z, r.max.x};
    const float ys[4] = {r.max.y, r.max.y - e.w, r.min.y + e.y, r.min.y};  // top first
    const glm::vec2 uv0 = m_sprite->uv0, uv1 = m_sprite->uv1;
    // Texture cuts use the border in sprite pixels (b), not the shrunk one (e), so a squeezed
    // corner still shows its whole part of the sprite.
    const float us[4] = {uv0.x, uv0.x + (uv1.x - uv0.x) * b.x / sz.x,
                         uv1.x - (uv1.x - uv0.x) * b.z / sz.x, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + (uv1.y - uv0.y) * b.w / sz.y,
                         uv1.y - (uv1.y - uv0.y) * b.y / sz.y, uv1.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cells without area are skipped, such as those of a side with no border or a squeezed
            // middle.
            if (xs[i + 1] - xs[i] <= 1e-4f || ys[j] - ys[j + 1] <= 1e-4f) continue;
            const glm::vec2 q[4] = {
                ctx.toList.Apply({xs[i], ys[j]}), ctx.toList.Apply({xs[i + 1], ys[j]}),
                ctx.toList.Apply({xs[i + 1], ys[j + 1]}), ctx.toList.Apply({xs[i], ys[j + 1]})};
            const glm::vec2 uv[4] = {
                {us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
            ctx.painter.TexturedQuad(q, uv, col, tex);
        }
}

void Image::Configure(const nlohmann::json& j) {
    ConfigureGraphic(j);
    const std::string t = UiJson::String(j, "imageType", "");
    if (t == "Filled") type = Type::Filled;
    if (t == "Simple") type = Type::Simple;
    if (t == "Sliced") type = Type::Sliced;
    const std::string m = UiJson::String(j, "fillMethod", "");
    if (m == "Horizontal") fillMethod = FillMethod::Horizontal;
    if (m == "Vertical") fillMethod = FillMethod::Vertical;
    if (m == "Radial90") fillMethod = FillMethod::Radial90;
    if (m == "Radial180") fillMethod = FillMethod::Radial180;
    if (m == "Radial360") fillMethod = FillMethod::Radial360;
    if (!m.empty() && m != "Horizontal" && m != "Vertical" && m != "Radial90" && m != "Radial180" &&
        m != "Radial360")
        Log::Warning("Image: unknown fillMethod {}", m);
    // A fill key selects Filled even against an explicit imageType. A border only decides when
    // imageType is absent, but as it comes later it then wins over the fill keys.
    if (j.contains("fillMethod") || j.contains("fillAmount")) type = Type::Filled;
    if (j.contains("border")) {
        border = UiJson::Vec4(j, "border", border);
        if (t.empty()) type = Type::Sliced;
    }
    pixelsPerUnit = UiJson::Float(j, "pixelsPerUnit", pixelsPerUnit);
    // Written as a negation so that NaN is replaced as well.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1.0f;
    fillOrigin = std::clamp(UiJson::Int(j, "fillOrigin", fillOrigin), 0, 3);
    fillClockwise = UiJson::Bool(j, "fillClockwise", fillClockwise);
    SetFillAmount(UiJson::Float(j, "fillAmount", m_fill));
    preserveAspect = UiJson::Bool(j, "preserveAspect", preserveAspect);
    cornerRadius = std::max(0.0f, UiJson::Float(j, "cornerRadius", cornerRadius));
    const std::string sprite = UiJson::String(j, "sprite", "");
    // An absent sprite name keeps the current sprite, so an atlas given alone has no effect.
    if (!sprite.empty()) SetSprite(UiJson::String(j, "atlas", "UI"), sprite);
}

void Image::CopyTo(Component& target) const {
    auto& t = static_cast<Image&>(target);
    CopyGraphicTo(t);
    t.type = type;
    t.border = border;
    t.pixelsPerUnit = pixelsPerUnit;
    t.fillMethod = fillMethod;
    t.fillOrigin = fillOrigin;
    t.fillClockwise = fillClockwise;
    t.preserveAspect = preserveAspect;
    t.cornerRadius = cornerRadius;
    t.m_fill = m_fill;
    // The copy shares the sprite, and with m_missing copied too, a failed lookup is neither
    // repeated nor logged again.
    t.m_sprite = m_sprite;
    t.m_pack = m_pack;
    t.m_name = m_name;
    t.m_missing = m_missing;
}

}  // namespace eng::ui
