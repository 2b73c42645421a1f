/*
 * Shows one research group as a tree of rows and links, with a panel for the selected research.
 * SetData stores the group and opens or refills the window; OnPreOpen then clears the selection,
 * fills the rows and draws the links, in that order, because links are found through the filled
 * cells. Rows and links are pooled and reused between groups. Select is where a cell becomes
 * current, and RefreshDetail redraws the panel from the model. Messages about time, unlocks,
 * starts and language refresh just the parts they affect.
 */
#include "ui/ResearchDetailWindow.h"

#include <string>

#include "core/LocalAssetMgr.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "refdata/EnumTraits.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchInfo.h"
#include "ui/LangProxy.h"
#include "ui/PressReport.h"
#include "ui/ResearchInfoView.h"
#include "ui/ResearchLinkProxy.h"
#include "ui/ResearchStepView.h"
#include "ui/ResearchWindowRules.h"
#include "ui/WidgetOps.h"

namespace {
// Creates a template's instance under parent and returns its T component, or nullptr when the
// template, the parent or the component is missing. An instance without the component is
// destroyed, so no stray object stays in the tree. The template name also serves as the
// component's name in the log.
template <typename T>
T* InstantiateTreePart(const char* name, eng::GameObject* parent) {
    auto tmpl = LocalAssetMgr::Instance().Load_UIPrefab(name);
    if (!tmpl || !parent) return nullptr;  // logged by the loader
    eng::GameObject* go = tmpl->Instantiate(*parent->scene(), parent);
    if (!go) return nullptr;
    go->SetLayerRecursively(parent->layer());
    auto* c = go->GetComponent<T>();
    if (!c) {
        eng::Log::Error("window ResearchDetailWindow: template {} has no {}", name, name);
        go->scene()->Destroy(go);
    }
    return c;
}
}  // namespace

// The group is stored before the window opens because OnPreOpen builds the tree from it. A null
// group changes nothing, so a tree already on screen stays as it is.
void ResearchDetailWindow::SetData(ResearchAreaGroup* group, ResearchInfo* info) {
    ResearchDetailWindow* w = Instance();
    if (!w) return;  // the manager has logged the missing template
    if (!group) {
        eng::Log::Error("ResearchDetailWindow: no research group to show");
        return;
    }
    w->areaGroup = group;
    if (w->hasOpen)
        w->OnPreOpen();  // another group while open: fill it again in place
    else
        WindowMgr::Instance().OpenWindow<ResearchDetailWindow>();
    // Selecting comes last: OnPreOpen clears the selection, and the cells hold this group's
    // researches only after it has run.
    if (!info || !w->hasOpen) return;
    if (ResearchInfoView* cell = w->CellOf(*info))
        w->Select(cell);
    else
        eng::Log::Warning("ResearchDetailWindow: research {} is not in the {} tree, none selected",
                          info->Index(), EnumName(group->area));
}

void ResearchDetailWindow::InitCtrl() {
    m_title = BindText("Root/Title/txtTitle");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    m_tree = Bind<eng::ui::ScrollRect>("Root/Tree", "ScrollRect");
    m_content = FindChild("Root/Tree/Viewport/Content");
    m_links = FindChild("Root/Tree/Viewport/Content/Links");
    if (auto* t = BindText("Root/txtHint")) m_hint = t->gameObject();
    m_detail = FindChild("Root/Detail");
    m_icon = BindImage("Root/Detail/icon");
    m_detailTitle = BindText("Root/Detail/txtTitle");
    m_desc = BindText("Root/Detail/txtDesc");
    m_research = BindButton("Root/Detail/btnResearch", [this] { OnResearch(); });
    m_researchCost = Bind<eng::ui::Text>("Root/Detail/btnResearch/txtCost", "Text");
    if (auto* t = BindText("Root/Detail/txtLocked")) m_locked = t->gameObject();
    m_time = FindChild("Root/Detail/Time");
    m_fill = BindImage("Root/Detail/Time/fill");
    m_timeText = Bind<eng::ui::Text>("Root/Detail/Time/txtTime", "Text");
    m_skip = BindButton("Root/Detail/btnSkip", [this] { OnSkip(); });
    m_skipCost = Bind<eng::ui::Text>("Root/Detail/btnSkip/txtCost", "Text");
    m_finished = FindChild("Root/Detail/finished");
}

void ResearchDetailWindow::OnPreOpen() {
    // The old selection goes before the rows are refilled, since its cell is pooled and may soon
    // show another research.
    HideLinks();
    Select(nullptr);
    RefreshRows();
    if (const ResearchInfo* first = areaGroup ? areaGroup->GetInfoFirst() : nullptr)
        Util::SetText(m_title, first->refResearch->Title);
    DrawLinks();
    if (m_tree) m_tree->SetVerticalNormalizedPosition(1.0f);
}

// Clearing curInfo makes a later time message return at once. The rows and links are kept for the
// next opening.
void ResearchDetailWindow::OnPreClose() {
    if (curSelectCell) curSelectCell->SetSelected(false);
    if (preSelectCell) preSelectCell->SetSelected(false);
    curSelectCell = nullptr;
    preSelectCell = nullptr;
    curInfo = nullptr;
    BaseWindow::OnPreClose();
}

void ResearchDetailWindow::InitMsg() {
    Listen<&ResearchDetailWindow::OnResearchTime>(SendType::CheckResearchimeChange, this);
    Listen<&ResearchDetailWindow::OnResearchUnlock>(SendType::ResearchUnlock, this);
    Listen<&ResearchDetailWindow::OnResearchStart>(SendType::ResearchStart, this);
    Listen<&ResearchDetailWindow::OnLangChange>(SendType::LangChange, this);
}

// Steps count from 1 and y falls going down the tree. With a row height of 100, for example, step
// 1 is centred at -(30 + 50) = -80 and step 2 at -(30 + 150) = -180.
float ResearchDetailWindow::RowY(int step) {
    return -(kTreePadding + (static_cast<float>(step) - 0.5f) * ResearchWindowRules::kRowHeight);
}

// Fills one row per step, creating rows only when the pool is too short. The row of step i is
// always stepViews[i - 1], and CellOf relies on this.
void ResearchDetailWindow::RefreshRows() {
    const int rows = areaGroup ? areaGroup->maxStep : 0;
    for (int i = 1; i <= rows; ++i) {
        if (static_cast<size_t>(i) > stepViews.size()) {
            auto* row =
                InstantiateTreePart<ResearchStepView>(ResearchStepView::kTemplate, m_content);
            // Stopping here, rather than skipping the step, keeps the pool free of gaps, so index
            // and step still agree.
            if (!row) break;
            row->gameObject()->SetName("Step" + std::to_string(i));
            row->Setup([this](ResearchInfoView& cell) { Select(&cell); });
            stepViews.push_back(row);
        }
        ResearchStepView* row = stepViews[static_cast<size_t>(i - 1)];
        // A step the table skips still gets its row, empty.
        row->SetData(i, areaGroup->GetInfoList(i));
        if (auto* rt = row->gameObject()->GetComponent<eng::ui::RectTransform>())
            rt->SetAnchoredPosition({0.0f, RowY(i)});
    }
    // Rows left over from a taller group are emptied and hidden. Going from 5 steps to 3, i runs
    // over 3 and 4, which are steps 4 and 5.
    for (size_t i = static_cast<size_t>(std::max(rows, 0)); i < stepViews.size(); ++i) {
        stepViews[i]->SetData(static_cast<int>(i + 1), {});
        stepViews[i]->gameObject()->SetActive(false);
    }
    // The height is every row plus the padding above and below: 3 rows of 100 would give 2 * 30 +
    // 300 = 360.
    if (m_content)
        if (auto* rt = m_content->GetComponent<eng::ui::RectTransform>())
            rt->sizeDelta.y =
                2.0f * kTreePadding + static_cast<float>(rows) * ResearchWindowRules::kRowHeight;
}

ResearchInfoView* ResearchDetailWindow::CellOf(const ResearchInfo& info) const {
    // A research without table data counts as step 0 and is turned away by the range check below.
    const int step = info.refResearch ? info.refResearch->Step : 0;
    if (step < 1 || static_cast<size_t>(step) > stepViews.size()) return nullptr;
    ResearchStepView* row = stepViews[static_cast<size_t>(step - 1)];
    // A research of another group can have a step that exists here, so the row still has to find
    // it by index. A hidden row is a leftover and has no shown cells.
    return row->gameObject()->activeSelf() ? row->CellOf(info.Index()) : nullptr;
}

// Returns every link to the pool; FreeLink hands them out again.
void ResearchDetailWindow::HideLinks() {
    for (ResearchLinkProxy* l : linkList) {
        l->inUse = false;
        l->gameObject()->SetActive(false);
    }
    hasLink = false;
}

// Reuses the first idle link and creates one only when all are taken. It does not set inUse
// itself, and a link left unmarked would be handed out again.
ResearchLinkProxy* ResearchDetailWindow::FreeLink() {
    for (ResearchLinkProxy* l : linkList)
        if (!l->inUse) return l;
    auto* link = InstantiateTreePart<ResearchLinkProxy>(ResearchLinkProxy::kTemplate, m_links);
    if (!link) return nullptr;
    link->gameObject()->SetName("Link" + std::to_string(linkList.size()));
    link->Setup();
    linkList.push_back(link);
    return link;
}

// Redraws all links from scratch, one for each prerequisite that has a cell here: a research with
// two such prerequisites gets two links. The rows must be filled first.
void ResearchDetailWindow::DrawLinks() {
    HideLinks();
    for (ResearchStepView* row : stepViews) {
        if (!row->gameObject()->activeSelf()) continue;
        for (ResearchInfoView* cell : row->cells) {
            if (!cell->info || !cell->gameObject()->activeSelf()) continue;
            // Both ends are computed from the table's column and step with the same RowY that
            // places the rows, not read back from the widgets.
            const glm::vec2 to{ResearchWindowRules::CellX(cell->info->refResearch->UIPos),
                               RowY(row->step)};
            for (const ResearchInfo* pre : cell->info->conditionsList) {
                // A prerequisite of another group has no cell here: no link.
                ResearchInfoView* from = pre ? CellOf(*pre) : nullptr;
                if (!from) continue;
                ResearchLinkProxy* link = FreeLink();
                // When no link can be created, drawing ends and the links placed so far stay.
                if (!link) return;
                const glm::vec2 at{ResearchWindowRules::CellX(pre->refResearch->UIPos),
                                   RowY(pre->refResearch->Step)};
                // The colour comes from the prerequisite, not from the research the link leads to.
                link->SetLink(at, from->Size(), to, cell->Size(), ResearchWindowRules::kLinkWidth,
                              ToolMgr::HexToColor(ResearchWindowRules::LinkColor(*pre)));
                hasLink = true;
            }
        }
    }
}

// Makes cell the current one, or clears the selection when it is nullptr. The old cell loses its
// mark only if it differs from the new one, and the panel is redrawn either way.
void ResearchDetailWindow::Select(ResearchInfoView* cell) {
    if (curSelectCell && curSelectCell != cell) curSelectCell->SetSelected(false);
    preSelectCell = curSelectCell;
    curSelectCell = cell;
    curInfo = cell ? cell->info : nullptr;
    if (cell) cell->SetSelected(true);
    RefreshDetail();
}

void ResearchDetailWindow::RefreshDetail() {
    widget::Show(m_detail, curInfo != nullptr);
    widget::Show(m_hint, curInfo == nullptr);
    if (!curInfo) return;
    const auto d = ResearchWindowRules::DescribeDetail(*curInfo);
    if (m_detailTitle) m_detailTitle->SetRaw(d.title);  // translated when made
    if (m_desc) m_desc->SetRaw(d.desc);
    if (m_icon) {
        auto& sprites = eng::Engine::Get().System<eng::ui::UiSystem>().Sprites();
        // An icon missing from the sprites hides the image, so the previous research's icon is not
        // left showing.
        const bool has = !d.icon.empty() && sprites.Find("UI", d.icon);
        m_icon->gameObject()->SetActive(has);
        if (has) m_icon->SetSprite("UI", d.icon);
    }
    widget::ShowButton(m_research, d.researchButton);
    widget::SetRaw(m_researchCost, d.cost);
    widget::Show(m_locked, curInfo->state == ResearchState::Lock);
    widget::Show(m_time, d.running);
    widget::ShowButton(m_skip, d.running);
    widget::Show(m_finished, d.finished);
    // These figures are set only while the research runs; otherwise the time block and skip button
    // are hidden, so their old values are not seen.
    if (d.running) {
        if (m_fill) m_fill->SetFillAmount(d.time.fill);
        widget::SetRaw(m_timeText, d.time.time);
        widget::SetRaw(m_skipCost, d.time.skipCost);
    }
}

void ResearchDetailWindow::OnResearch() {
    const PressResult r = ResearchWindowRules::Start(curInfo);
    PressReport::Show(r);
    // A refusal has already shown its notice, so the redraw is left out.
    if (r != PressResult::Done) return;
    for (ResearchStepView* row : stepViews)
        row->Refresh();
    RefreshDetail();
}

void ResearchDetailWindow::OnSkip() {
    const PressResult r = ResearchWindowRules::Skip(curInfo);
    PressReport::Show(r);
    // A paid skip ends in ResearchUnlock, which redraws the tree; a refused or stale one shows
    // the research as it is now.
    RefreshDetail();
}

void ResearchDetailWindow::OnResearchTime(const Payload&) {
    // Several researches tick with more than one slot: the selected one is read from the model,
    // not from the message, which may be another research's.
    if (!curInfo) return;
    // Once the research is no longer running, the whole panel has to change. While it runs, only
    // the bar, the time and the skip price are updated, without making the title and description
    // again.
    if (curInfo->state != ResearchState::Researching) {
        RefreshDetail();
        return;
    }
    const auto t = ResearchWindowRules::ResearchTime(*curInfo);
    if (m_fill) m_fill->SetFillAmount(t.fill);
    widget::SetRaw(m_timeText, t.time);
    widget::SetRaw(m_skipCost, t.skipCost);
}

void ResearchDetailWindow::OnResearchUnlock(const Payload&) {
    // The selection is remembered by research, not by cell, because refilling the rows may put
    // other data into the cells.
    ResearchInfo* selected = curInfo;
    RefreshRows();
    DrawLinks();
    // The selection shows what the research is now: finished, or newly open to research.
    ResearchInfoView* cell = selected ? CellOf(*selected) : nullptr;
    // If the research no longer has a shown cell, this clears the selection. If the cell is the
    // same, Select is skipped, and the call below still brings the panel up to date.
    if (cell != curSelectCell) Select(cell);
    RefreshDetail();
}

// Cells are redrawn in place; the links and the selection stay as they are.
void ResearchDetailWindow::OnResearchStart(const Payload&) {
    for (ResearchStepView* row : stepViews)
        row->Refresh();
    RefreshDetail();
}

void ResearchDetailWindow::OnLangChange(const Payload&) {
    RefreshDetail();  // the names inside the texts are looked up when they are made
}
