/*
 * Fills one row of the tree with its step number and research cells. SetData reuses the cells
 * already created and makes further ones from the template, Refresh redraws those holding a
 * research, and CellOf finds one by research index. Setup must precede SetData, because each cell
 * is given a copy of m_onCell when it is created.
 */
#include "ui/ResearchStepView.h"

#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "research/ResearchInfo.h"
#include "ui/ResearchInfoView.h"

void ResearchStepView::Setup(std::function<void(ResearchInfoView&)> onCell) {
    m_onCell = std::move(onCell);
    eng::GameObject* num = gameObject()->Find("num/txt");
    m_num = num ? num->GetComponent<eng::ui::Text>() : nullptr;
    if (!m_num) eng::Log::Error("view {}: no child num/txt with a Text", kTemplate);
}

void ResearchStepView::SetData(int _step, std::vector<ResearchInfo*> list) {
    step = _step;
    infoList = std::move(list);
    if (m_num) m_num->SetText(std::to_string(step));
    std::shared_ptr<eng::Template> tmpl;
    for (size_t i = 0; i < infoList.size(); ++i) {
        if (i == cells.size()) {
            if (!tmpl) tmpl = LocalAssetMgr::Instance().Load_UIPrefab(ResearchInfoView::kTemplate);
            if (!tmpl) break;  // logged by the loader
            eng::GameObject* go = tmpl->Instantiate(*gameObject()->scene(), gameObject());
            if (!go) break;
            go->SetLayerRecursively(gameObject()->layer());
            go->SetName("Cell" + std::to_string(i));
            auto* cell = go->GetComponent<ResearchInfoView>();
            if (!cell) {
                eng::Log::Error("view {}: cell template has no {}", kTemplate,
                                ResearchInfoView::kTemplate);
                // Destroyed so that no unusable object stays in the row; researches from here on
                // get no cell.
                go->scene()->Destroy(go);
                break;
            }
            cell->Setup(m_onCell);
            cells.push_back(cell);
        }
        // SetData doesn't touch the selection mark, so a reused cell keeps it until SetSelected is
        // called.
        cells[i]->SetData(infoList[i]);
    }
    // With 5 cells and 3 researches, cells 3 and 4 are deselected, emptied and hidden, and wait
    // for a longer list.
    for (size_t i = infoList.size(); i < cells.size(); ++i) {
        cells[i]->SetSelected(false);
        cells[i]->SetData(nullptr);
    }
    gameObject()->SetActive(true);
}

void ResearchStepView::Refresh() {
    for (ResearchInfoView* c : cells)
        if (c->info) c->Refresh();
}

ResearchInfoView* ResearchStepView::CellOf(int index) const {
    for (ResearchInfoView* c : cells)
        if (c->info && c->info->Index() == index && c->gameObject()->activeSelf()) return c;
    return nullptr;
}
