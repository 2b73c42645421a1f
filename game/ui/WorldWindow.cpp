/*
 * Shows the shops chosen by WorldWindowRules as rows in a scrolling list. RefreshList runs before
 * each opening and again after a row unlocks its shop. It reuses existing rows and creates only
 * those still lacking, so infoList and viewList share their indexes.
 */
#include "ui/WorldWindow.h"

#include <string>

#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "ui/WorldWindowRules.h"

void WorldWindow::InitCtrl() {
    BindText("Root/Title/txtTitle");
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    m_content = FindChild("Root/List/Viewport/Content");
    m_lock = FindChild("Root/List/Viewport/Content/lock");
}

void WorldWindow::OnPreOpen() {
    RefreshList();
}

// Refills rows in order and adds one when the index reaches the end of viewList. With 2 rows built
// and 3 shops listed, rows 0 and 1 are refilled and "Row2" is created.
void WorldWindow::RefreshList() {
    infoList = WorldWindowRules::List();
    if (!m_content) return;
    auto tmpl = LocalAssetMgr::Instance().Load_UIPrefab(WorldView::kTemplate);
    for (size_t i = 0; i < infoList.size(); ++i) {
        if (i == viewList.size()) {
            if (!tmpl) break;  // logged by the loader
            eng::GameObject* go = tmpl->Instantiate(*m_content->scene(), m_content);
            if (!go) break;
            // The new row takes the list's layer for its whole subtree, whatever layer the
            // template carries.
            go->SetLayerRecursively(m_content->layer());
            go->SetName("Row" + std::to_string(i));
            auto* view = go->GetComponent<WorldView>();
            if (!view) {
                eng::Log::Error("window {}: row template {} has no {}", kName, WorldView::kTemplate,
                                WorldView::kTemplate);
                // A row without its view cannot be filled or tracked in viewList, so its object is
                // removed before the loop gives up.
                go->scene()->Destroy(go);
                break;
            }
            // Unlocking changes more than the pressed row: the next locked shop now joins the
            // list, so the whole list is refreshed.
            view->Setup([this] { RefreshList(); });
            viewList.push_back(view);
            // The lock placeholder always follows the last row.
            if (m_lock) m_lock->SetSiblingIndex(static_cast<int>(m_content->childCount()) - 1);
        }
        viewList[i]->SetData(infoList[i]);
    }
}

void WorldWindow::OnUpdate(float /*unscaledDt*/) {}
