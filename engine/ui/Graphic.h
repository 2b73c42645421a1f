#pragma once
// Base of everything a canvas draws and hit-tests: a colour, a tint that buttons drive, and
// whether touches stop at it.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiPainter.h"

namespace eng::ui {

class RectTransform;

class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Colour times the button tint times the fade of the groups above.
    glm::vec4 FinalColor(float groupAlpha) const {
        glm::vec4 c = color * m_tint;
        c.w *= groupAlpha;
        return c;
    }
    void SetTint(const glm::vec4& t) { m_tint = t; }
    const glm::vec4& tint() const { return m_tint; }

    virtual void Paint(const PaintContext& ctx) = 0;
    // Whether a point inside the rect (element space) takes the touch.
    virtual bool AcceptsPoint(glm::vec2 /*local*/) const { return true; }

  protected:
    void ConfigureGraphic(const nlohmann::json& j);
    void CopyGraphicTo(Graphic& t) const;

  private:
    glm::vec4 m_tint{1.0f};
};

}  // namespace eng::ui
