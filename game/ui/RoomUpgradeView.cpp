#include "ui/RoomUpgradeView.h"

#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/ButtonState.h"
#include "ui/LangProxy.h"
#include "ui/PressReport.h"

// A missing child or component is logged and comes back as null, so one absent control does not
// stop the others from being bound; Refresh checks the controls it calls directly.
template <typename T>
T* RoomUpgradeView::Bind(std::string_view path, const char* what) const {
    eng::GameObject* child = go ? go->Find(path) : nullptr;
    if (!child) {
        eng::Log::Error("view {}: no child {}", kTemplate, path);
        return nullptr;
    }
    T* c = child->GetComponent<T>();
    if (!c) eng::Log::Error("view {}: child {} has no {}", kTemplate, path, what);
    return c;
}

void RoomUpgradeView::Setup(std::function<void()> onBought) {
    // Bind searches from go, so it is set before any lookup; while it is null Refresh does
    // nothing.
    go = gameObject();
    m_onBought = std::move(onBought);
    m_icon = Bind<eng::ui::Image>("icon", "Image");
    m_title = LangProxy::Of(Bind<eng::ui::Text>("txtTitle", "Text"));
    m_desc = LangProxy::Of(Bind<eng::ui::Text>("txtDesc", "Text"));
    m_lv = Bind<eng::ui::Text>("txtLv", "Text");
    m_range = Bind<eng::ui::Text>("txtRange", "Text");
    m_fill = Bind<eng::ui::Image>("Progress/fill", "Image");
    m_buy = Bind<eng::ui::Button>("btnBuy", "Button");
    m_cost = Bind<eng::ui::Text>("btnBuy/txtCost", "Text");
    m_max = go ? go->Find("max") : nullptr;
    if (!m_max) eng::Log::Error("view {}: no child {}", kTemplate, "max");
    if (m_buy) m_buy->AddListener([this] { OnBuy(); });
}

void RoomUpgradeView::SetData(AreaType type, const RoomUpgradeRules::Line& l) {
    areaType = type;
    // The copy still points at the data and strings without owning them, so those must outlive the
    // row's use of the line.
    line = l;
    Refresh();
}

void RoomUpgradeView::Refresh() {
    if (!go) return;
    const auto v = RoomUpgradeRules::DescribeLine(line, areaType);
    go->SetActive(v.visible);
    if (!v.visible) return;
    if (m_icon) {
        auto& sprites = eng::Engine::Get().System<eng::ui::UiSystem>().Sprites();
        // The table names the line's own picture; a line kind's generic one stands in when
        // the atlas lacks it.
        std::string icon = v.icon;
        if (icon.empty() || !sprites.Find(v.iconAtlas, icon))
            icon = RoomUpgradeRules::FallbackIcon(v.icon);
        m_icon->SetSprite(v.iconAtlas, icon);
    }
    Util::SetText(m_title, v.title);
    Util::SetTextFormat(m_desc, v.desc.key, v.desc.args);
    if (m_lv) m_lv->SetText("Lv." + v.level);
    if (m_range) m_range->SetText(v.range);
    if (m_fill) m_fill->SetFillAmount(v.fill);
    if (m_max) m_max->SetActive(v.maxed);
    if (m_buy) {
        m_buy->gameObject()->SetActive(!v.maxed);
        // Greyed while unaffordable, still pressable so the tip can say why.
        ButtonState::Show(m_buy->gameObject(), v.affordable);
    }
    if (m_cost) {
        m_cost->SetText(v.cost);
        ButtonState::CentrePrice(m_cost);
    }
}

bool RoomUpgradeView::Visible() const {
    return go && go->activeSelf();
}

// Zero without a RectTransform, so the window's stacking then adds only the gap.
float RoomUpgradeView::Height() const {
    const auto* rect = go ? go->GetComponent<eng::ui::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 0.0f;
}

void RoomUpgradeView::OnBuy() {
    const PressResult r = RoomUpgradeRules::BuyLine(line);
    PressReport::Show(r);
    if (r != PressResult::Done) return;
    Refresh();
    if (m_onBought) m_onBought();
}
