#pragma once
// One upgrade line row of the room upgrade window (template "ui/Prefab/RoomUpgradeView", on
// whose root it sits): icon, title, description, level, the step's range and fill, the buy
// button with its price, the maxed mark. The window reuses it for any line.
#include <functional>
#include <string_view>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "ui/RoomUpgradeRules.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng
class LangProxy;

class RoomUpgradeView : public eng::Component {
  public:
    static constexpr const char* kTemplate = "RoomUpgradeView";
    static constexpr eng::BoundChild kChildren[] = {
        {"icon", "Image"},    {"txtTitle", "Text"},       {"txtDesc", "Text"},
        {"txtLv", "Text"},    {"txtRange", "Text"},       {"Progress/fill", "Image"},
        {"btnBuy", "Button"}, {"btnBuy/txtCost", "Text"}, {"max", ""},
    };

    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Binds the row's controls; onBought runs after a press that bought a level.
    void Setup(std::function<void()> onBought);

    void SetData(AreaType areaType, const RoomUpgradeRules::Line& line);
    void Refresh();
    bool Visible() const;
    float Height() const;

    eng::GameObject* go = nullptr;
    AreaType areaType = AreaType::Reception;
    RoomUpgradeRules::Line line;

  private:
    template <typename T>
    T* Bind(std::string_view path, const char* what) const;
    void OnBuy();

    eng::ui::Image* m_icon = nullptr;
    LangProxy* m_title = nullptr;
    LangProxy* m_desc = nullptr;
    eng::ui::Text* m_lv = nullptr;
    eng::ui::Text* m_range = nullptr;
    eng::ui::Image* m_fill = nullptr;
    eng::ui::Button* m_buy = nullptr;
    eng::ui::Text* m_cost = nullptr;
    eng::GameObject* m_max = nullptr;
    std::function<void()> m_onBought;
};
