#pragma once
// A coloured rectangle (optionally rounded) or a sprite, drawn whole, nine-sliced (corners
// keep their size, edges and centre stretch) or filled partly: horizontally, vertically or
// radially (a clock hand sweeping from the origin: a full turn about the centre, a half turn
// about an edge's middle or a quarter turn about a corner).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1,
    // Top 2, Left 3. Radial180: Bottom 0, Left 1, Top 2, Right 3 (the edge it turns about).
    // Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3 (the corner).
    Type type = Type::Simple;
    // Sliced: sprite pixels kept unstretched at the left, bottom, right and top; a sprite pixel
    // is 1/pixelsPerUnit canvas units. Corners shrink together when the rect is too small.
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 1.0f;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units, colour-only images

    float fillAmount() const { return m_fill; }
    void SetFillAmount(float f);

    // From the atlas folders; a missing one logs "Sprite is null <pack>/<name>" and the image
    // then draws nothing until it gets a sprite again.
    bool SetSprite(const std::string& pack, const std::string& name);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void ClearSprite();
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    bool spriteMissing() const { return m_missing; }
    const std::string& spritePack() const { return m_pack; }
    const std::string& spriteName() const { return m_name; }

    void Paint(const PaintContext& ctx) override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.insert(out.end(), {"color", "raycastTarget", "imageType", "fillMethod", "fillOrigin",
                               "fillClockwise", "fillAmount", "preserveAspect", "cornerRadius",
                               "sprite", "atlas", "border", "pixelsPerUnit"});
        return true;
    }
    void CopyTo(Component& target) const override;

    // The filled outline in element space: pts[0] is the fan centre (for tests and tools).
    std::vector<glm::vec2> FillOutline(const Rect& r) const;

  private:
    void PaintSliced(const PaintContext& ctx, const Rect& r, ImU32 col, ImTextureID tex);
    void PaintFilled(const PaintContext& ctx, const Rect& r, ImU32 col, ImTextureID tex);

    float m_fill = 1.0f;
    std::shared_ptr<Sprite> m_sprite;
    std::string m_pack, m_name;
    bool m_missing = false;
};

}  // namespace eng::ui
