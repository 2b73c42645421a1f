/*
 * Builds and updates the column of research cards inside one panel of the research window.
 * RefreshList takes the entries from ResearchWindowRules, fills pooled cards in order and lays
 * them out, while OnResearchTime and OnBuildTime update the times between rebuilds. When a card
 * changes shape, Changed calls the callback given to Bind, and the window then runs Layout again.
 * Bind has to come before RefreshList, since new cards are created under the bound list. The cards
 * hold raw model pointers, which Forget clears on closing.
 */
#include "ui/ResearchGroupPanel.h"

#include <string>

#include "core/LocalAssetMgr.h"
#include "economy/BaseAreaInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchGroup.h"
#include "research/ResearchMgr.h"
#include "ui/ResearchGroupView.h"
#include "ui/ResearchWindowRules.h"

namespace {
ResearchInfo* PlayedShopResearch() {
    if (!ResearchMgr::HasInstance()) return nullptr;
    ResearchGroup* g = ResearchMgr::Instance().GetGroup(FactoryMgr::Instance().CurFactoryID());
    return g ? g->curResearch : nullptr;
}
// A pooled card counts only while it has a group and its own active flag is set, so cleared cards
// take no room in Layout and get no ticks.
bool CardShown(const ResearchGroupView* v) {
    return v && v->areaGroup && v->gameObject()->activeSelf();
}
}  // namespace

void ResearchGroupPanel::Bind(eng::GameObject* root, eng::GameObject* list,
                              std::function<void()> changed) {
    m_root = root;
    m_list = list;
    m_changed = std::move(changed);
}

void ResearchGroupPanel::RefreshList() {
    curResearchView = nullptr;
    curBuildView = nullptr;
    const auto entries = ResearchWindowRules::PanelGroups(isUnlockArea);
    ResearchInfo* running = PlayedShopResearch();
    std::shared_ptr<eng::Template> tmpl;
    size_t n = 0;
    for (const auto& e : entries) {
        if (n == cards.size()) {
            if (!m_list) break;  // logged at binding
            if (!tmpl) tmpl = LocalAssetMgr::Instance().Load_UIPrefab(ResearchGroupView::kTemplate);
            if (!tmpl) break;  // logged by the loader
            eng::GameObject* go = tmpl->Instantiate(*m_list->scene(), m_list);
            if (!go) break;
            go->SetLayerRecursively(m_list->layer());
            go->SetName("Card" + std::to_string(n));
            auto* card = go->GetComponent<ResearchGroupView>();
            if (!card) {
                eng::Log::Error("research window: card template has no {}",
                                ResearchGroupView::kTemplate);
                go->scene()->Destroy(go);
                break;
            }
            // Setup has to precede SetData, which writes to the widgets Setup finds. The callback
            // captures this panel, so the panel must stay at its address while the card can be
            // pressed.
            card->Setup([this] { Changed(); });
            cards.push_back(card);
        }
        ResearchGroupView* card = cards[n++];
        card->SetData(e.group, e.area, isUnlockArea);
        if (e.area && e.area->State == RoomState::WaitCutDownUnlock && !curBuildView)
            curBuildView = card;
        if (running && running->area == e.group && !curResearchView) curResearchView = card;
    }
    shownCount = static_cast<int>(n);
    // With 5 cards and 3 entries, cards 3 and 4 lose their models here and stay in the pool for a
    // longer list.
    for (size_t i = n; i < cards.size(); ++i) {
        cards[i]->SetData(nullptr, nullptr, isUnlockArea);
        cards[i]->gameObject()->SetActive(false);
    }
    if (m_root) m_root->SetActive(n > 0);
    Layout();
}

// Stacks downwards by each card's current height. A card 350 high followed by one 240 high lie at
// 0 and -365, y ends at 620 with the gap after the last card included, and the panel is 90 + 620 =
// 710 high. A panel with nothing to show returns 0.
float ResearchGroupPanel::Layout() {
    float y = 0.0f;
    for (ResearchGroupView* c : cards) {
        if (!CardShown(c)) continue;
        if (auto* rt = c->gameObject()->GetComponent<eng::ui::RectTransform>()) {
            rt->sizeDelta.y = c->Height();
            rt->SetAnchoredPosition({0.0f, -y});
        }
        y += c->Height() + kCardGap;
    }
    if (m_list)
        if (auto* rt = m_list->GetComponent<eng::ui::RectTransform>()) rt->sizeDelta.y = y;
    const float height = Shown() ? kHeaderHeight + y : 0.0f;
    if (m_root)
        if (auto* rt = m_root->GetComponent<eng::ui::RectTransform>()) rt->sizeDelta.y = height;
    return height;
}

ResearchGroupView* ResearchGroupPanel::FirstShown(bool (*pick)(const ResearchGroupView&)) const {
    for (ResearchGroupView* c : cards)
        if (CardShown(c) && pick(*c)) return c;
    return nullptr;
}

void ResearchGroupPanel::OnResearchTime() {
    if (!curResearchView) {
        ResearchInfo* running = PlayedShopResearch();
        if (running && running->refResearch) {
            const AreaType type = ResearchGroup::GroupAreaOf(running->refResearch->AreaType);
            for (ResearchGroupView* c : cards)
                if (CardShown(c) && c->areaGroup->area == type) {
                    curResearchView = c;
                    break;
                }
        }
    }
    // Every card with a running research ticks (several run with more than one slot); a card
    // whose research started or ended meanwhile is drawn again. No card found: nothing to do.
    bool reshaped = false;
    for (ResearchGroupView* c : cards)
        if (CardShown(c) && !c->RefreshTime()) {
            c->Refresh();
            reshaped = true;
        }
    if (reshaped) Changed();
}

void ResearchGroupPanel::OnBuildTime() {
    // A construction may have been started from a card after the last RefreshList, so the waiting
    // card is looked up at the tick if none is stored.
    if (!curBuildView)
        curBuildView = FirstShown([](const ResearchGroupView& c) {
            return c.areaInfo && c.areaInfo->State == RoomState::WaitCutDownUnlock;
        });
    if (curBuildView && !curBuildView->RefreshTime()) {
        curBuildView->Refresh();
        Changed();
    }
}

void ResearchGroupPanel::Forget() {
    // Has to come before the pointers are cleared: Layout skips cards without a group and would
    // give a filled panel only its header's height.
    Layout();
    for (ResearchGroupView* c : cards) {
        c->areaGroup = nullptr;
        c->areaInfo = nullptr;
        c->researchInfo = nullptr;
        c->curInfo = nullptr;
    }
    curResearchView = nullptr;
    curBuildView = nullptr;
}

bool ResearchGroupPanel::Shown() const {
    return shownCount > 0;
}

void ResearchGroupPanel::Changed() {
    if (m_changed) m_changed();
}
