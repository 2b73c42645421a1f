#pragma once
// A coloured rectangle (optionally rounded) or a sprite, drawn whole or filled partly:
// horizontally, vertically or radially (a clock hand sweeping from the origin).
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Bottom 0, Right 1,
    // Top 2, Left 3.
    Type type = Type::Simple;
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

  private:
    void PaintFilled(const PaintContext& ctx, const Rect& r, ImU32 col, ImTextureID tex);

    float m_fill = 1.0f;
    std::shared_ptr<Sprite> m_sprite;
    std::string m_pack, m_name;
    bool m_missing = false;
};

}  // namespace eng::ui
