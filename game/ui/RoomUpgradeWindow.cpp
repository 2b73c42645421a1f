#include "ui/RoomUpgradeWindow.h"

#include <algorithm>
#include <string>

#include "core/LocalAssetMgr.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LangProxy.h"
#include "ui/WidgetOps.h"
#include "ui/WindowMgr.h"

namespace {
using widget::SetRaw;
using widget::Show;
// Added below every shown row, the last one included, so it counts in the list's height too.
constexpr float kRowGap = 15.0f;

}  // namespace

void RoomUpgradeWindow::SetData(BaseAreaInfo* info, AreaType areaType) {
    RoomUpgradeWindow* w = Instance();
    if (!w) return;  // the manager logged the missing template
    if (!w->rules.SetData(info, areaType)) return;
    w->Fill();
    WindowMgr::Instance().OpenWindow<RoomUpgradeWindow>();
}

void RoomUpgradeWindow::InitCtrl() {
    m_title = BindText("Root/Title/txtTitle");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    m_rank = Bind<eng::ui::Text>("Root/Head/txtRank", "Text");
    m_income = FindChild("Root/Head/Income");
    m_incomeText = Bind<eng::ui::Text>("Root/Head/Income/txtIncome", "Text");
    m_rankRow = FindChild("Root/Rank");
    m_curRank = Bind<eng::ui::Text>("Root/Rank/txtCur", "Text");
    m_arrow = FindChild("Root/Rank/arrow");
    m_nextRank = Bind<eng::ui::Text>("Root/Rank/arrow/txtNext", "Text");
    m_lines = FindChild("Root/Lines");
    m_linesFill = BindImage("Root/Lines/Progress/fill");
    for (int s = 0; s < RoomUpgradeRules::kStepCount; ++s) {
        const std::string step = "Root/Lines/Progress/Step" + std::to_string(s) + "/";
        StepCtrls& c = starList[static_cast<size_t>(s)];
        c.starFrame = FindChild(step + "starFrame");
        c.star = FindChild(step + "star");
        c.markFrame = FindChild(step + "markFrame");
        c.mark = FindChild(step + "markFrame/mark");
        c.reward = Bind<eng::ui::Text>(step + "txtReward", "Text");
    }
    m_list = FindChild("Root/Lines/List");
    m_rankUp = FindChild("Root/RankUp");
    m_upgrade = BindButton("Root/RankUp/btnUpgrade", [this] { OnRankUp(); });
    m_upgradeCost = Bind<eng::ui::Text>("Root/RankUp/btnUpgrade/txtCost", "Text");
    BindPanel(
        {"Root/RankUp/Countdown", "Root/RankUp/btnSkip", "Root/Research",
         "Root/Research/txtResearch"},
        [this] { OnSkip(); }, [this] { OnResearch(); });
}

void RoomUpgradeWindow::Fill() {
    const RuleText title = rules.Title();
    Util::SetText(m_title, title.key);
    RefreshAreaLv(true);
    RefreshRoomState();
    RefreshUpgradeRankTime();
}

void RoomUpgradeWindow::OnPreOpen() {
    RefreshList();
}

void RoomUpgradeWindow::OnPreClose() {
    // A refresh still waiting is dropped: SetData redraws the panels and OnPreOpen the rows at the
    // next opening.
    m_refreshPending = false;
    BaseWindow::OnPreClose();
}

void RoomUpgradeWindow::InitMsg() {
    Listen<&RoomUpgradeWindow::OnRoomUpgrade>(SendType::RoomUpgrade, this);
    Listen<&RoomUpgradeWindow::OnCheckUnlockTimeChange>(SendType::CheckUnlockTimeChange, this);
    Listen<&RoomUpgradeWindow::OnLangChange>(SendType::LangChange, this);
}

// Counts the delay down in unscaled time, then redraws panels and rows once. RefreshAreaLv also
// calls it with 0 to run a refresh that is already due; with 1.5 seconds left, such a call would
// change nothing.
void RoomUpgradeWindow::OnUpdate(float unscaledDt) {
    if (!m_refreshPending) return;
    m_refreshDelay -= unscaledDt;
    if (m_refreshDelay > 0.0f) return;
    m_refreshPending = false;
    RefreshRoomState();
    RefreshList();
}

// Rows are matched to lines by position, not by type, and new ones are made only when the existing
// ones run out. After an area with five lines, one with three refills rows 0 to 2 and hides 3 and
// 4. If a row cannot be made, the loop stops and the rows filled so far are still laid out.
void RoomUpgradeWindow::RefreshList() {
    if (!m_list) return;
    auto tmpl = LocalAssetMgr::Instance().Load_UIPrefab(RoomUpgradeView::kTemplate);
    size_t i = 0;
    for (const auto& [type, line] : rules.dataDic) {
        if (i == viewList.size()) {
            if (!tmpl) break;  // logged by the loader
            eng::GameObject* go = tmpl->Instantiate(*m_list->scene(), m_list);
            if (!go) break;
            go->SetLayerRecursively(m_list->layer());
            go->SetName("Row" + std::to_string(i));  // "Root/Lines/List/Row0": one path per row
            auto* view = go->GetComponent<RoomUpgradeView>();
            if (!view) {
                eng::Log::Error("window {}: row template {} has no {}", kName,
                                RoomUpgradeView::kTemplate, RoomUpgradeView::kTemplate);
                go->scene()->Destroy(go);
                break;
            }
            // Setup has to come before the SetData below, as the row draws nothing until it has
            // its object. The window refreshes itself on the RoomUpgrade message, so the callback
            // has nothing to do.
            view->Setup([] {});
            viewList.push_back(view);
        }
        viewList[i]->SetData(rules.areaType, line);
        ++i;
    }
    for (size_t k = i; k < viewList.size(); ++k)
        Show(viewList[k]->go, false);
    // Rows stack from the top of the list; the list is as tall as its shown rows.
    float y = 0.0f;
    // SetData may have hidden a row, so each one is asked whether it is visible. Two shown rows
    // 100 high sit at 0 and -115 and make the list 230 high.
    for (auto& row : viewList) {
        if (!row->Visible()) continue;
        if (auto* rt = row->go->GetComponent<eng::ui::RectTransform>())
            rt->SetAnchoredPosition({0.0f, -y});
        y += row->Height() + kRowGap;
    }
    if (auto* rt = m_list->GetComponent<eng::ui::RectTransform>()) rt->sizeDelta.y = y;
}

void RoomUpgradeWindow::RefreshAreaLv(bool isOpen) {
    const auto steps = rules.Steps();
    if (m_linesFill && rules.areaInfo)
        m_linesFill->SetFillAmount(std::clamp(rules.areaInfo->GetRoomLvProgress(), 0.0f, 1.0f));
    // Paid on any refresh, opening included: a step reached outside the window is paid the
    // next time it shows; the store remembers what was paid.
    std::array<glm::vec3, RoomUpgradeRules::kStepCount> rewardPos{}, starPos{};
    for (size_t s = 0; s < starList.size(); ++s) {
        if (starList[s].reward) rewardPos[s] = starList[s].reward->gameObject()->position();
        if (starList[s].star) starPos[s] = starList[s].star->position();
    }
    (void)isOpen;
    const float delay = rules.PayReachedSteps(rewardPos, starPos);
    for (size_t s = 0; s < starList.size(); ++s) {
        const auto& v = steps[s];
        const StepCtrls& c = starList[s];
        Show(c.starFrame, v.frames);
        Show(c.markFrame, v.frames);
        Show(c.star, v.frames && v.reached);
        Show(c.mark, v.frames && v.reached);
        if (c.reward) {
            Show(c.reward->gameObject(), v.rewardShown);
            c.reward->SetText(v.rewardText);
        }
    }
    // A later refresh does not cut short the wait for a diamond step still flying.
    m_refreshDelay = m_refreshPending ? std::max(m_refreshDelay, delay) : delay;
    // With 1.1 seconds left of an earlier 1.5, a refresh with delay 0 keeps the 1.1. With nothing
    // pending the delay is 0 and an open window redraws at once; one not yet open leaves the
    // refresh pending for OnUpdate.
    m_refreshPending = true;
    if (m_refreshDelay <= 0.0f && hasOpen) OnUpdate(0.0f);
}

void RoomUpgradeWindow::RefreshRoomState() {
    const auto s = rules.State();
    Show(m_lines, s.linesPanel);
    Show(m_rankUp, s.rankUpPanel);
    // The rank step I → II shows with the rank-up (or the research it waits for).
    Show(m_rankRow, s.arrow);
    Show(m_arrow, s.arrow);
    ShowCountdown(s.countdown);
    if (m_upgrade) Show(m_upgrade->gameObject(), s.rankUpButton);
    ShowResearch(s.researchPanel, s.researchGo, s.researchText);
    SetRaw(m_upgradeCost, s.cost);
    SetRaw(m_rank, s.rankText.Resolve());
    SetRaw(m_curRank, s.curRank);
    SetRaw(m_nextRank, s.nextRank);
    Show(m_income, s.incomePanel);
    SetRaw(m_incomeText, s.income);
}

void RoomUpgradeWindow::RefreshUpgradeRankTime() {
    SetCountdown(rules.Countdown());
}

void RoomUpgradeWindow::OnRankUp() {
    if (!Pressed(rules.RankUp())) return;
    RefreshRoomState();
    RefreshUpgradeRankTime();
}

void RoomUpgradeWindow::OnSkip() {
    Pressed(rules.Skip());
}

void RoomUpgradeWindow::OnResearch() {
    if (!rules.areaInfo) return;
    OpenResearch(AreaRules::ResearchGroupOf(*rules.areaInfo), rules.RankResearch());
}

void RoomUpgradeWindow::OnRoomUpgrade(const Payload&) {
    // Panels and rows are not redrawn here directly: this call brings their refresh about, at once
    // or after the delay of a paid step.
    RefreshAreaLv(false);
    RefreshUpgradeRankTime();
}

void RoomUpgradeWindow::OnCheckUnlockTimeChange(const Payload&) {
    RefreshUpgradeRankTime();
}

void RoomUpgradeWindow::OnLangChange(const Payload&) {
    RefreshRoomState();
}
