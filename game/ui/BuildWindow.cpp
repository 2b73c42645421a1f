/*
 * Shows one locked area and hands the player's presses to the rules object, which makes the
 * decisions; the code here turns its answers into widgets. SetData fills the window while it is
 * hidden and then opens it. Fill writes what depends on the area and the language, while Refresh
 * redraws the build button and the countdown after presses and area messages, or closes the window
 * once the area is unlocked.
 */
#include "ui/BuildWindow.h"

#include "core/Seam.h"
#include "core/Send.h"
#include "core/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/IGuideWindowSeam.h"
#include "ui/GuideWindow.h"
#include "ui/LangProxy.h"
#include "ui/PressReport.h"
#include "ui/ResearchLink.h"
#include "ui/WidgetOps.h"
#include "ui/WindowMgr.h"

namespace {
using widget::SetRaw;
using widget::Show;
using widget::ShowButton;
}  // namespace

void BuildWindow::SetData(BaseAreaInfo* info, AreaType areaType) {
    BuildWindow* w = Instance();
    // The rules take the area first, because Fill and Refresh read it from there and not from the
    // arguments.
    if (!w || !w->rules.SetData(info, areaType)) return;
    if (info->IsUnlock()) {
        eng::Log::Warning("BuildWindow: {} {} is built already", EnumName(areaType), info->Index);
        return;
    }
    w->Fill();
    w->Refresh();  // before it shows, so the first frame has the right buttons
    WindowMgr::Instance().OpenWindow<BuildWindow>();
}

// The close button, a tap outside and a followed research link all arrive here, so the tutorial's
// hold covers each of them.
void BuildWindow::CloseWindow() {
    if (!rules.CanClose()) return;
    BaseWindow::CloseWindow();
}

void BuildWindow::InitCtrl() {
    m_title = BindText("Root/Title/txtTitle");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    m_icon = BindImage("Root/icon");
    m_desc = BindText("Root/txtDesc");
    m_build = BindButton("Root/btnBuild", [this] { OnBuild(); });
    // Prices and times are bound as plain Text because they are written as finished strings;
    // translated texts go through BindText instead.
    m_cost = Bind<eng::ui::Text>("Root/btnBuild/txtCost", "Text");
    // Containers are only shown or hidden, so the object itself is enough and no component is
    // asked for.
    m_countdown = FindChild("Root/Countdown");
    m_fill = BindImage("Root/Countdown/fill");
    m_time = Bind<eng::ui::Text>("Root/Countdown/txtTime", "Text");
    m_skip = BindButton("Root/btnSkip", [this] { OnSkip(); });
    m_skipCost = Bind<eng::ui::Text>("Root/btnSkip/txtCost", "Text");
    m_research = FindChild("Root/Research");
    m_researchText = BindText("Root/Research/txtResearch");
    m_researchGo = BindButton("Root/Research/btnGo", [this] { OnResearch(); });
}

void BuildWindow::Fill() {
    const auto v = rules.Describe();
    if (m_icon && !v.icon.empty()) m_icon->SetSprite(v.iconAtlas, v.icon);
    Show(m_research, v.researchPanel);
    ShowButton(m_researchGo, v.researchGo);
    if (v.researchPanel)
        Util::SetTextFormat(m_researchText, v.researchText.key, v.researchText.args);
    Util::SetText(m_title, v.title.key);
    Util::SetTextFormat(m_desc, v.desc.key, v.desc.args);
    SetRaw(m_cost, v.cost);
}

void BuildWindow::Refresh() {
    const auto r = rules.Update();
    if (r.close) {
        // Straight through the manager: the tutorial's hold is for the player's close only.
        rules.inGuide = false;
        WindowMgr::Instance().CloseWindow<BuildWindow>();
        return;
    }
    // Build button and countdown exclude each other because they belong to different states: Lock
    // shows the button and hides countdown and skip, WaitCutDownUnlock does the reverse.
    ShowButton(m_build, r.buildButton);
    Show(m_countdown, r.countdown.running);
    ShowButton(m_skip, r.countdown.running);
    // The remaining values are computed only for a running countdown, so the hidden widgets keep
    // their old content.
    if (!r.countdown.running) return;
    if (m_fill) m_fill->SetFillAmount(r.countdown.fill);
    SetRaw(m_time, r.countdown.time);
    SetRaw(m_skipCost, r.countdown.skipCost);
}

// Runs after the opening animation, so the button is at its final place when its screen position
// is measured. OnOpened must come first, since it sets inGuide for this opening.
void BuildWindow::OnOpen() {
    rules.OnOpened();
    if (!rules.inGuide || !m_build) return;
    // The spotlight on the build button, as a screen point: the guide maps it into its panel.
    if (const auto screen = GuideWindow::ScreenPosOf(m_build->gameObject()))
        Seam<IGuideWindowSeam>::Get().Focus(true, *screen, 100.0f, false);
}

// Listen ties these to the open window, so no ClearMsg override is needed.
void BuildWindow::InitMsg() {
    Listen<&BuildWindow::OnChange>(SendType::CheckUnlockTimeChange, this);
    Listen<&BuildWindow::OnChange>(SendType::RoomUnlock, this);
    Listen<&BuildWindow::OnLangChange>(SendType::LangChange, this);
}

void BuildWindow::OnBuild() {
    const PressResult r = rules.Build();
    PressReport::Show(r);
    // Only a started construction goes on: the refresh swaps the button for the countdown at once,
    // without waiting for a message.
    if (r != PressResult::Done) return;
    Refresh();
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
}

void BuildWindow::OnSkip() {
    const PressResult r = rules.Skip();
    PressReport::Show(r);
    // A paid skip finishes the construction; RoomUnlock then closes the window. An area that
    // unlocks without that message (another shop's) is caught here.
    if (r == PressResult::Done && hasOpen) Refresh();
}

void BuildWindow::OnResearch() {
    if (!rules.areaInfo) return;
    const auto target = rules.Research();
    // This window closes only when the link reports success; otherwise the player stays here.
    if (ResearchLink::Open(target.group, target.info)) CloseWindow();
}

void BuildWindow::OnChange(const Payload&) {
    Refresh();
}

void BuildWindow::OnLangChange(const Payload&) {
    Fill();  // the names inside the texts are looked up when they are made
}

// Nothing is polled per frame; the countdown is redrawn through OnChange.
void BuildWindow::OnUpdate(float /*unscaledDt*/) {}
