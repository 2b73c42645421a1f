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
#include "ui/WidgetOps.h"
#include "ui/WindowMgr.h"

namespace {
using widget::SetRaw;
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
    m_cost = Bind<eng::ui::Text>("Root/btnBuild/txtCost", "Text");
    BindPanel(
        {"Root/Countdown", "Root/btnSkip", "Root/Research", "Root/Research/txtResearch"},
        [this] { OnSkip(); }, [this] { OnResearch(); });
}

void BuildWindow::Fill() {
    const auto v = rules.Describe();
    if (m_icon && !v.icon.empty()) m_icon->SetSprite(v.iconAtlas, v.icon);
    ShowResearch(v.researchPanel, v.researchGo, v.researchText);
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
    ShowButton(m_build, r.buildButton);
    ShowCountdown(r.countdown.running);
    SetCountdown(r.countdown);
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
    if (!Pressed(rules.Build())) return;
    Refresh();
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
}

void BuildWindow::OnSkip() {
    // A paid skip finishes the construction; RoomUnlock then closes the window. An area that
    // unlocks without that message (another shop's) is caught here.
    if (Pressed(rules.Skip()) && hasOpen) Refresh();
}

void BuildWindow::OnResearch() {
    if (!rules.areaInfo) return;
    const auto target = rules.Research();
    OpenResearch(target.group, target.info);
}

void BuildWindow::OnChange(const Payload&) {
    Refresh();
}

void BuildWindow::OnLangChange(const Payload&) {
    Fill();  // the names inside the texts are looked up when they are made
}

// Nothing is polled per frame; the countdown is redrawn through OnChange.
void BuildWindow::OnUpdate(float /*unscaledDt*/) {}
