/*
 * Draws one research card and handles its three buttons. SetData stores the models, and Refresh
 * asks ResearchWindowRules for a description of the card and copies it into the widgets.
 * RefreshTime asks for the same description but writes only the countdown parts, as long as the
 * card keeps the shape recorded in m_lineShown and curInfo. A press goes to ResearchWindowRules or
 * the detail window, and m_changed tells the owner when heights may differ. Setup must come first,
 * because it finds the widgets.
 */
#include "ui/ResearchGroupView.h"

#include "core/SettingsMgr.h"
#include "core/Util.h"
#include "economy/BaseAreaInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchInfo.h"
#include "ui/LangProxy.h"
#include "ui/PressReport.h"
#include "ui/ResearchDetailWindow.h"
#include "ui/ResearchViewParts.h"
#include "ui/ResearchWindowRules.h"
#include "ui/WidgetOps.h"

// Meant to run once per card: the listeners are added without removing earlier ones, so a second
// call would handle each press twice.
void ResearchGroupView::Setup(std::function<void()> changed) {
    eng::GameObject* go = gameObject();
    m_changed = std::move(changed);
    m_icon = research_view::Part<eng::ui::Image>(go, "icon", "Image", kTemplate);
    m_lock = research_view::Child(go, "lock", kTemplate);
    m_title = LangProxy::Of(research_view::Part<eng::ui::Text>(go, "txtTitle", "Text", kTemplate));
    m_desc = LangProxy::Of(research_view::Part<eng::ui::Text>(go, "txtDesc", "Text", kTemplate));
    m_progress = research_view::Child(go, "Progress", kTemplate);
    m_progressFill = research_view::Part<eng::ui::Image>(go, "Progress/fill", "Image", kTemplate);
    m_progressText = research_view::Part<eng::ui::Text>(go, "Progress/txt", "Text", kTemplate);
    m_go = research_view::Part<eng::ui::Button>(go, "btnGo", "Button", kTemplate);
    m_build = research_view::Part<eng::ui::Button>(go, "btnBuild", "Button", kTemplate);
    m_buildCost = research_view::Part<eng::ui::Text>(go, "btnBuild/txtCost", "Text", kTemplate);
    m_line = research_view::Child(go, "Line", kTemplate);
    m_lineIcon = research_view::Part<eng::ui::Image>(go, "Line/icon", "Image", kTemplate);
    m_lineName =
        LangProxy::Of(research_view::Part<eng::ui::Text>(go, "Line/txtName", "Text", kTemplate));
    m_lineFill = research_view::Part<eng::ui::Image>(go, "Line/Bar/fill", "Image", kTemplate);
    m_lineTime = research_view::Part<eng::ui::Text>(go, "Line/Bar/txtTime", "Text", kTemplate);
    m_skip = research_view::Part<eng::ui::Button>(go, "Line/btnSkip", "Button", kTemplate);
    m_skipCost = research_view::Part<eng::ui::Text>(go, "Line/btnSkip/txtCost", "Text", kTemplate);
    if (m_go) m_go->AddListener([this] { OnGo(); });
    if (m_build) m_build->AddListener([this] { OnBuild(); });
    if (m_skip) m_skip->AddListener([this] { OnSkip(); });
}

// A null group hides the card. Refresh then returns at once, so the widgets keep their old content
// until the card gets a group again.
void ResearchGroupView::SetData(ResearchAreaGroup* group, BaseAreaInfo* area, bool _isUnlock) {
    areaGroup = group;
    areaInfo = area;
    isUnlock = _isUnlock;
    researchInfo = group ? group->GetInfoFirst() : nullptr;
    Refresh();
    if (gameObject()) gameObject()->SetActive(group != nullptr);
}

void ResearchGroupView::Refresh() {
    if (!areaGroup) return;
    const auto c = ResearchWindowRules::DescribeCard(*areaGroup, areaInfo, isUnlock);
    curInfo = c.running;
    // The icon object is switched off for an empty name, otherwise a reused card would go on
    // showing the previous group's sprite.
    if (m_icon) {
        m_icon->gameObject()->SetActive(!c.icon.empty());
        if (!c.icon.empty()) m_icon->SetSprite("UI/room", c.icon);
    }
    widget::Show(m_lock, !isUnlock);
    Util::SetText(m_title, c.title);
    Util::SetText(m_desc, c.desc);
    widget::Show(m_progress, isUnlock);
    if (m_progressFill) m_progressFill->SetFillAmount(c.progressFill);
    widget::SetRaw(m_progressText, c.progress);
    widget::ShowButton(m_go, c.goButton);
    widget::ShowButton(m_build, c.buildButton);
    widget::SetRaw(m_buildCost, c.buildCost);
    // Stored before Height is read below, which depends on it, and compared by RefreshTime at the
    // next tick.
    m_lineShown = c.line;
    widget::Show(m_line, c.line);
    if (c.line) {
        if (m_lineIcon) m_lineIcon->SetSprite("UI", c.lineIcon);
        // A built area names the running research here; an area under construction repeats its own
        // title.
        if (isUnlock && m_lineName)
            m_lineName->SetRaw(c.runningName);  // translated when made
        else
            Util::SetText(m_lineName, c.title);
        if (m_lineFill) m_lineFill->SetFillAmount(c.time.fill);
        widget::SetRaw(m_lineTime, c.time.time);
        widget::SetRaw(m_skipCost, c.time.skipCost);
    }
    if (auto* rt = gameObject()->GetComponent<eng::ui::RectTransform>()) rt->sizeDelta.y = Height();
}

bool ResearchGroupView::RefreshTime() {
    if (!areaGroup) return true;
    const auto c = ResearchWindowRules::DescribeCard(*areaGroup, areaInfo, isUnlock);
    // Comparing the running research as well catches one ending and another starting between two
    // ticks: the line stays visible, but its name would be the old one.
    if (c.line != m_lineShown || c.running != curInfo) return false;
    if (!c.line) return true;
    if (m_lineFill) m_lineFill->SetFillAmount(c.time.fill);
    widget::SetRaw(m_lineTime, c.time.time);
    widget::SetRaw(m_skipCost, c.time.skipCost);
    return true;
}

// 240 without the bottom line and 350 with it, following the last Refresh and not the current
// model state.
float ResearchGroupView::Height() const {
    return kHeight + (m_lineShown ? kLineHeight : 0.0f);
}

void ResearchGroupView::OnGo() {
    if (areaGroup) ResearchDetailWindow::SetData(areaGroup, nullptr);
}

// Any result but Done is only reported. After Done the card is redrawn before m_changed, because
// the panel's layout reads the new Height.
void ResearchGroupView::OnBuild() {
    const PressResult r = ResearchWindowRules::Build(areaInfo);
    PressReport::Show(r);
    if (r != PressResult::Done) return;
    Refresh();
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    if (m_changed) m_changed();
}

void ResearchGroupView::OnSkip() {
    const PressResult r =
        isUnlock ? ResearchWindowRules::Skip(curInfo) : ResearchWindowRules::SkipBuild(areaInfo);
    PressReport::Show(r);
    if (r == PressResult::None && isUnlock) {
        // Nothing runs any more (it completed since the card was drawn): show that.
        Refresh();
        if (m_changed) m_changed();
    }
    // A paid skip ends in ResearchUnlock or RoomUnlock, on which the window rebuilds.
    if (r == PressResult::Done && m_changed) m_changed();
}
