/*
 * Shows the current group's missions in pooled rows and pays out single missions and the whole
 * group. RefreshList is the central path: it runs before opening, on mission changes and after a
 * collect, binds the sorted missions to rows and then updates the strip through Refresh. The group
 * reward goes from OnShow to either Pay or OnRewardAd, which share m_request so that a pending ad
 * blocks both. During the tutorial's CompleteTask step inGuide locks scrolling and closing until
 * the guided collect succeeds or OnGo leaves.
 */
#include "ui/MissionWindow.h"

#include "core/Seam.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/MissionGroup.h"
#include "missions/MissionMgr.h"
#include "missions/MissionWindowRules.h"
#include "missions/TutorialMgr.h"
#include "ui/MissionStripRules.h"

namespace {
bool InCompleteTask() {
    return TutorialMgr::Instance().baseTutorialState == BaseTutorialState::CompleteTask;
}
void FocusGuideOnOrigin() {
    auto& guide = Seam<IGuideWindowSeam>::Get();
    guide.Focus(true, glm::vec3(0.0f), 100.0f);
}
}  // namespace

void MissionWindow::InitCtrl() {
    m_scroll = Bind<eng::ui::ScrollRect>("Root/Scroll", "ScrollRect");
    viewPrefab = FindChild("Root/Scroll/Viewport/Content/Item");
    // The template stays hidden; RefreshList clones it for the visible rows.
    if (viewPrefab) viewPrefab->SetActive(false);
    if (auto* b = BindButton("Root/Top/btnShow", [this] { OnShow(); })) m_show = b->gameObject();
    m_fill = BindImage("Root/Top/Bar/fill");
    m_completeCount = Bind<eng::ui::Text>("Root/Top/txtCompleteCount", "Text");
    m_reward = Bind<eng::ui::Text>("Root/Top/txtReward", "Text");
    m_rewardBG = Bind<eng::ui::CanvasGroup>("Root/rewardBG", "CanvasGroup");
    m_rewardCollect = BindButton("Root/rewardBG/btnCollect", [this] { Pay(1); });
    m_rewardAd = BindButton("Root/rewardBG/btnAD", [this] { OnRewardAd(); });
    m_rewardCount = Bind<eng::ui::Text>("Root/rewardBG/txtCount", "Text");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void MissionWindow::OnPreOpen() {
    HideRewardPanel();
    RefreshList();
    if (m_scrollTop) m_scrollTop->Kill();
    // Runs on a later tween step, after the rows were rebuilt above; unscaled, so a paused game
    // time does not hold it back.
    m_scrollTop = eng::tw::DelayedCall(0.0f, [this] {
        if (m_scroll) m_scroll->SetVerticalNormalizedPosition(1.0f);
    });
    m_scrollTop->SetUnscaled(true);
    inGuide = InCompleteTask();
    if (m_scroll) m_scroll->vertical = !inGuide;
    if (inGuide) FocusGuideOnOrigin();
}

void MissionWindow::OnOpen() {
    if (InCompleteTask()) Seam<IGuideWindowSeam>::Get().NextHint();
}

// The tweens act on this window's elements, so they are ended before the base closes it. The pulse
// may stop at any size between 1 and 1.15, hence the scale reset.
void MissionWindow::OnPreClose() {
    if (m_scrollTop) m_scrollTop->Kill();
    m_scrollTop.reset();
    if (m_fade) m_fade->Kill();
    m_fade.reset();
    if (m_showAnim) m_showAnim->Kill();
    m_showAnim.reset();
    if (m_show) m_show->SetLocalScale(glm::vec3(1.0f));
    m_request.Forget();
    BaseWindow::OnPreClose();
}

void MissionWindow::InitMsg() {
    Listen<&MissionWindow::OnMissionChange>(SendType::MissionValueChange, this);
    Listen<&MissionWindow::OnMissionChange>(SendType::MissionChange, this);
    Listen<&MissionWindow::OnMissionComplete>(SendType::MissionComplete, this);
}

void MissionWindow::OnMissionChange(const Payload&) {
    RefreshList();
}

// Updates the visible rows in place, without sorting them again or touching the strip.
void MissionWindow::OnMissionComplete(const Payload&) {
    for (auto& v : viewList)
        if (v->ItemGO && v->ItemGO->activeSelf()) v->Refresh();
}

void MissionWindow::CloseWindow() {
    if (inGuide) return;  // the tutorial's collect step holds the window
    BaseWindow::CloseWindow();
}

// Rows are reused and never destroyed here: going from 5 missions to 3 rebinds rows 0 to 2 and
// hides rows 3 and 4.
void MissionWindow::RefreshList() {
    std::vector<MissionInfo*>& list = MissionWindowRules::SortedList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= viewList.size()) {
            if (!viewPrefab || !viewPrefab->parent()) break;  // logged at creation
            eng::GameObject* item = viewPrefab->CloneUnder(viewPrefab->parent());
            viewList.push_back(std::make_unique<MissionView>(
                item, [this](MissionView& r) { OnCollect(r); },
                [this](MissionView& r) { OnGo(r); }));
        }
        viewList[i]->SetData(list[i]);
    }
    for (size_t i = list.size(); i < viewList.size(); ++i)
        if (viewList[i]->ItemGO) viewList[i]->ItemGO->SetActive(false);
    // Kept for the reward panel, which shows this same amount in OnShow.
    groupReward = MissionWindowRules::GroupReward();
    if (m_reward) m_reward->SetText("+" + ToolMgr::ACNum(groupReward, false, 3));
    Refresh(static_cast<int>(list.size()));
}

void MissionWindow::Refresh(int allMissionCount) {
    auto& mgr = MissionMgr::Instance();
    const MissionStrip s =
        MissionStripRules::Strip(mgr.CompleteCount(), mgr.CanCompleteCount(), allMissionCount);
    if (m_fill) m_fill->SetFillAmount(s.fill);
    if (m_completeCount) m_completeCount->SetText(s.countText);
    if (!m_show) return;
    // A set m_showAnim means the pulse is running, so repeated refreshes neither restart it nor
    // stack a second one on top. It loops without end until the gift is no longer ready.
    if (s.giftReady && !m_showAnim) {
        m_showAnim = eng::tw::DOScale(m_show, 1.15f, 0.5f);
        m_showAnim->SetLoops(-1, eng::LoopType::Yoyo).SetUnscaled(true);
    } else if (!s.giftReady && m_showAnim) {
        m_showAnim->Kill();
        m_showAnim.reset();
        m_show->SetLocalScale(glm::vec3(1.0f));
    }
}

// Covers only the first row; gives zero when there is no row or it has no complete button.
glm::vec3 MissionWindow::GetCompleteBtnPos() const {
    if (viewList.empty() || !viewList[0]->btnComplete) return glm::vec3(0.0f);
    // In the window's local space.
    const glm::mat4 toLocal = glm::inverse(gameObject()->localToWorld());
    // The w of 1 makes the matrix apply its translation too, as a position needs.
    return glm::vec3(toLocal * glm::vec4(viewList[0]->CompleteButtonPos(), 1.0f));
}

void MissionWindow::OnCollect(MissionView& row) {
    // Read before Collect, so that a tutorial step made during that call cannot hide that this was
    // the guided collect.
    const bool guideStep = InCompleteTask();
    if (!MissionWindowRules::Collect(row.info, row.CompleteButtonPos())) return;
    // The collect the tutorial asked for ends its hold on the window.
    if (guideStep) {
        inGuide = false;
        if (m_scroll) m_scroll->vertical = true;
    }
    RefreshList();
}

void MissionWindow::OnGo(MissionView& row) {
    if (!row.info || !MissionStripRules::CanGo(*row.info)) return;
    // The mission and the tutorial state are both taken before the window closes and Go runs,
    // since either call may change them.
    MissionInfo* info = row.info;
    const bool fastToTask =
        TutorialMgr::Instance().baseTutorialState == BaseTutorialState::FastToTask;
    // Through the manager: the tutorial's hold must not keep the window over the world.
    inGuide = false;
    WindowMgr::Instance().CloseWindow<MissionWindow>();
    MissionWindowRules::Go(info);
    if (fastToTask) {
        FocusGuideOnOrigin();
        Seam<IGuideWindowSeam>::Get().NextHint();
    }
}

void MissionWindow::OnShow() {
    if (!MissionWindowRules::CanClaimGroupReward() || !m_rewardBG) return;
    // Transparent before it is activated, so the panel does not flash at full opacity before the
    // fade starts.
    m_rewardBG->alpha = 0.0f;
    if (m_rewardCount) m_rewardCount->SetText("+" + ToolMgr::ACNum(groupReward, false, 3));
    m_rewardBG->gameObject()->SetActive(true);
    if (m_fade) m_fade->Kill();
    m_fade = eng::tw::DOFade(m_rewardBG, 1.0f, 1.0f);
    m_fade->SetUnscaled(true);
}

void MissionWindow::HideRewardPanel() {
    // A fade still running would go on changing the alpha of the hidden panel.
    if (m_fade) m_fade->Kill();
    m_fade.reset();
    if (m_rewardBG) m_rewardBG->gameObject()->SetActive(false);
}

void MissionWindow::Pay(int count) {
    // While an ad request is pending the plain collect is refused, so the two ways of claiming
    // cannot overlap.
    if (m_request.Busy()) return;
    const glm::vec3 at = m_rewardBG ? m_rewardBG->gameObject()->position() : glm::vec3(0.0f);
    if (!MissionWindowRules::ClaimGroupReward(count, at)) return;
    HideRewardPanel();  // the group moved on: MissionChange rebuilt the list
}

void MissionWindow::OnRewardAd() {
    if (m_request.Busy() || !MissionWindowRules::CanClaimGroupReward()) return;
    // The group on show now is the one the ad pays for, once.
    const MissionGroup* group = MissionMgr::Instance().GetMissionGroup();
    const glm::vec3 at = m_rewardBG ? m_rewardBG->gameObject()->position() : glm::vec3(0.0f);
    // Captures the group and position but not this: the window may have closed by the time the ad
    // ends, so it is looked up again by name.
    m_request.Request(AdType::MissionAllComplete, [group, at] {
        if (MissionMgr::Instance().GetMissionGroup() != group) {
            eng::Log::Warning("MissionWindow: the group moved on during the ad, nothing paid");
            return;
        }
        if (!MissionWindowRules::ClaimGroupReward(5, at)) return;
        if (auto* w = dynamic_cast<MissionWindow*>(WindowMgr::Instance().FindWindow(kName)))
            w->HideRewardPanel();
    });
    // Updates the buttons at once instead of on the next frame.
    OnUpdate(0.0f);
}

void MissionWindow::OnUpdate(float) {
    const bool busy = m_request.Busy();
    if (m_rewardCollect) m_rewardCollect->interactable = !busy;
    if (m_rewardAd) m_rewardAd->interactable = !busy;
}
