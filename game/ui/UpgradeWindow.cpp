#include "ui/UpgradeWindow.h"

#include <string>

#include "core/Util.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LangProxy.h"
#include "ui/PressReport.h"
#include "ui/ResearchLink.h"
#include "ui/WidgetOps.h"

void UpgradeWindow::BindPanel(const PanelPaths& paths, std::function<void()> onSkip,
                              std::function<void()> onResearch) {
    const std::string countdown(paths.countdown), skip(paths.skip), research(paths.research);
    m_countdown = FindChild(countdown);
    m_countdownFill = BindImage(countdown + "/fill");
    m_time = Bind<eng::ui::Text>(countdown + "/txtTime", "Text");
    m_skip = BindButton(skip, std::move(onSkip));
    m_skipCost = Bind<eng::ui::Text>(skip + "/txtCost", "Text");
    m_research = FindChild(research);
    m_researchText = BindText(paths.researchText);
    m_researchGo = BindButton(research + "/btnGo", std::move(onResearch));
}

void UpgradeWindow::ShowCountdown(bool running) {
    widget::Show(m_countdown, running);
    widget::ShowButton(m_skip, running);
}

void UpgradeWindow::SetCountdown(const AreaRules::Countdown& c) {
    if (!c.running) return;
    if (m_countdownFill) m_countdownFill->SetFillAmount(c.fill);
    widget::SetRaw(m_time, c.time);
    widget::SetRaw(m_skipCost, c.skipCost);
}

void UpgradeWindow::ShowResearch(bool panel, bool go, const RuleText& text) {
    widget::Show(m_research, panel);
    widget::ShowButton(m_researchGo, go);
    if (panel) Util::SetTextFormat(m_researchText, text.key, text.args);
}

bool UpgradeWindow::Pressed(PressResult r) {
    PressReport::Show(r);
    return r == PressResult::Done;
}

void UpgradeWindow::OpenResearch(ResearchAreaGroup* group, ResearchInfo* info) {
    if (ResearchLink::Open(group, info)) CloseWindow();
}
