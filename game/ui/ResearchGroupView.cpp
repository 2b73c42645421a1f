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
#include "ui/ResearchWindowRules.h"

namespace {
eng::GameObject* Child(eng::GameObject* go, std::string_view path) {
    eng::GameObject* c = go ? go->Find(path) : nullptr;
    if (!c) eng::Log::Error("view {}: no child {}", ResearchGroupView::kTemplate, path);
    return c;
}
template <typename T>
T* Part(eng::GameObject* go, std::string_view path, const char* what) {
    eng::GameObject* c = Child(go, path);
    T* t = c ? c->GetComponent<T>() : nullptr;
    if (c && !t)
        eng::Log::Error("view {}: child {} has no {}", ResearchGroupView::kTemplate, path, what);
    return t;
}
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void ShowButton(eng::ui::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
void SetRaw(eng::ui::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

void ResearchGroupView::Setup(std::function<void()> changed) {
    eng::GameObject* go = gameObject();
    m_changed = std::move(changed);
    m_icon = Part<eng::ui::Image>(go, "icon", "Image");
    m_lock = Child(go, "lock");
    m_title = LangProxy::Of(Part<eng::ui::Text>(go, "txtTitle", "Text"));
    m_desc = LangProxy::Of(Part<eng::ui::Text>(go, "txtDesc", "Text"));
    m_progress = Child(go, "Progress");
    m_progressFill = Part<eng::ui::Image>(go, "Progress/fill", "Image");
    m_progressText = Part<eng::ui::Text>(go, "Progress/txt", "Text");
    m_go = Part<eng::ui::Button>(go, "btnGo", "Button");
    m_build = Part<eng::ui::Button>(go, "btnBuild", "Button");
    m_buildCost = Part<eng::ui::Text>(go, "btnBuild/txtCost", "Text");
    m_line = Child(go, "Line");
    m_lineIcon = Part<eng::ui::Image>(go, "Line/icon", "Image");
    m_lineName = LangProxy::Of(Part<eng::ui::Text>(go, "Line/txtName", "Text"));
    m_lineFill = Part<eng::ui::Image>(go, "Line/Bar/fill", "Image");
    m_lineTime = Part<eng::ui::Text>(go, "Line/Bar/txtTime", "Text");
    m_skip = Part<eng::ui::Button>(go, "Line/btnSkip", "Button");
    m_skipCost = Part<eng::ui::Text>(go, "Line/btnSkip/txtCost", "Text");
    if (m_go) m_go->AddListener([this] { OnGo(); });
    if (m_build) m_build->AddListener([this] { OnBuild(); });
    if (m_skip) m_skip->AddListener([this] { OnSkip(); });
}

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
    if (m_icon) {
        m_icon->gameObject()->SetActive(!c.icon.empty());
        if (!c.icon.empty()) m_icon->SetSprite("UI/room", c.icon);
    }
    Show(m_lock, !isUnlock);
    Util::SetText(m_title, c.title);
    Util::SetText(m_desc, c.desc);
    Show(m_progress, isUnlock);
    if (m_progressFill) m_progressFill->SetFillAmount(c.progressFill);
    SetRaw(m_progressText, c.progress);
    ShowButton(m_go, c.goButton);
    ShowButton(m_build, c.buildButton);
    SetRaw(m_buildCost, c.buildCost);
    m_lineShown = c.line;
    Show(m_line, c.line);
    if (c.line) {
        if (m_lineIcon) m_lineIcon->SetSprite("UI", c.lineIcon);
        if (isUnlock && m_lineName)
            m_lineName->SetRaw(c.runningName);  // translated when made
        else
            Util::SetText(m_lineName, c.title);
        if (m_lineFill) m_lineFill->SetFillAmount(c.time.fill);
        SetRaw(m_lineTime, c.time.time);
        SetRaw(m_skipCost, c.time.skipCost);
    }
    if (auto* rt = gameObject()->GetComponent<eng::ui::RectTransform>()) rt->sizeDelta.y = Height();
}

bool ResearchGroupView::RefreshTime() {
    if (!areaGroup) return true;
    const auto c = ResearchWindowRules::DescribeCard(*areaGroup, areaInfo, isUnlock);
    if (c.line != m_lineShown || c.running != curInfo) return false;
    if (!c.line) return true;
    if (m_lineFill) m_lineFill->SetFillAmount(c.time.fill);
    SetRaw(m_lineTime, c.time.time);
    SetRaw(m_skipCost, c.time.skipCost);
    return true;
}

float ResearchGroupView::Height() const {
    return kHeight + (m_lineShown ? kLineHeight : 0.0f);
}

void ResearchGroupView::OnGo() {
    if (areaGroup) ResearchDetailWindow::SetData(areaGroup, nullptr);
}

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
