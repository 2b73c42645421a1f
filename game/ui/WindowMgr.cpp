/*
 * Keeps one entry per window name and drives opening, closing and per-frame steps from it. A
 * request goes through GetWindow, which returns the live window or has InstantiateWin build it
 * hidden from its template. OpenWindow and CloseWindow keep openList in step with that, and Update
 * walks openList. The object handle in each entry tells a live window from one whose object was
 * destroyed, so lookups go through FindWindow or GetWindow and not through the raw pointer. Screen
 * masks are pooled separately and handed out by GetMaskView.
 */
#include "ui/WindowMgr.h"

#include <algorithm>

#include "core/LocalAssetMgr.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseWindow.h"
#include "ui/MaskItemView.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowInfo.h"

// Failed templates are forgotten too, so the next GetWindow for such a name tries to load it
// again.
void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

// Gives nullptr alike for a name never requested, a template that failed and a window whose object
// is gone. The handle is tested because the raw window pointer would still be non-null after the
// object's destruction.
BaseWindow* WindowMgr::FindWindow(const std::string& name) const {
    auto it = allList.find(name);
    if (it == allList.end() || !it->second.window || !it->second.object) return nullptr;
    return it->second.window;
}

bool WindowMgr::IsOpen(const std::string& name) const {
    BaseWindow* w = FindWindow(name);
    return w && w->hasOpen;
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    auto it = allList.find(name);
    if (it != allList.end()) {
        if (!it->second.window) return nullptr;  // its template failed once: not again
        if (it->second.object) return it->second.window;
        // The object went with its canvas: make it again.
        std::erase(openList, name);
        // Both records of the dead window go before the new one is made, so the fresh, hidden
        // window is not still listed as open.
        allList.erase(it);
    }
    return InstantiateWin(name);
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& name) {
    auto tmpl = LocalAssetMgr::Instance().Load_UI(name);
    if (!tmpl) {
        eng::Log::Error("无法获得窗口{}资源！", name);
        // An entry with a null window marks the failure: GetWindow then returns nullptr at once
        // and does not load and log again on every request.
        allList[name] = Entry{};
        return nullptr;
    }
    UIRootTwoD& root = UIRootTwoD::Instance();
    eng::Scene& scene = eng::Engine::Get().GetScene();
    // The normal canvas is only a first parent; SortWindow below places the window by its
    // windowType, which can be read only once the window exists.
    eng::GameObject* go = tmpl->Instantiate(scene, root.normalCanvas);
    if (!go) {
        eng::Log::Error("无法获得窗口{}资源！", name);
        allList[name] = Entry{};
        return nullptr;
    }
    BaseWindow* win = go->GetComponent<BaseWindow>();
    if (!win) {
        eng::Log::Error("预制上没有挂对应的脚本:{}", name);
        scene.Destroy(go);
        allList[name] = Entry{};
        return nullptr;
    }
    go->SetActive(false);
    eng::Guard::Run("WindowMgr.InstantiateWin " + name, [&] { win->CreationStep(name); });
    go->SetName("Win_" + name);
    // Hidden a second time because CreationStep runs the window's own code in between, and a new
    // window must be handed out hidden.
    go->SetActive(false);
    root.SortWindow(go, win->windowInfo->windowType);
    // The entry is written only after CreationStep, so that step must not call GetWindow with its
    // own name: it would find no entry and build another copy.
    allList[name] = Entry{win, go->handle()};
    return win;
}

void WindowMgr::OpenWindow(const std::string& winName) {
    BaseWindow* win = GetWindow(winName);
    if (!win) {
        eng::Log::Error("open window fail window is null {}", winName);
        return;
    }
    if (win->hasOpen) return;
    // Group 0 means no group. The others are closed before this name joins openList, so the window
    // being opened is not among those closed.
    if (win->windowInfo->group != 0) CloseGroupWindow(win->windowInfo->group);
    openList.push_back(winName);
    eng::GameObject* go = win->gameObject();
    // Moves the window to the last place among its siblings: with 4 children under the parent the
    // index is 3.
    if (go->parent()) go->SetSiblingIndex(static_cast<int>(go->parent()->childCount()) - 1);
    win->DoOpen();
}

void WindowMgr::CloseWindow(const std::string& winName) {
    BaseWindow* win = GetWindow(winName);
    if (!win) {
        eng::Log::Error("open window fail window is null {}", winName);
        return;
    }
    if (!win->hasOpen) return;
    // The name leaves openList before DoClose, so Update no longer steps the window while it
    // closes.
    std::erase(openList, winName);
    win->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // A copy: each window's own CloseWindow runs (and may refuse, or open another).
    const std::vector<std::string> open = openList;
    for (const std::string& name : open) {
        // FindWindow creates nothing, and hasOpen is tested again here because closing an earlier
        // window of the copy may already have closed this one.
        BaseWindow* w = FindWindow(name);
        if (w && w->hasOpen && w->windowInfo->group == group) w->CloseWindow();
    }
}

// Reuses the first mask whose State is None and builds a new one only when there is none. The list
// owns the returned view, so the pointer must not be deleted and ends with Clear or with the
// pruning below.
MaskItemView* WindowMgr::GetMaskView(eng::GameObject* window, const glm::vec4& color, float fade,
                                     float duration) {
    if (!window) return nullptr;
    // Masks whose object is gone are dropped first; otherwise the search below could hand one out.
    std::erase_if(maskItemViewList, [](const auto& m) { return !m->Alive(); });
    MaskItemView* view = nullptr;
    for (auto& m : maskItemViewList)
        if (m->State == UIMaskState::None) {
            view = m.get();
            break;
        }
    if (!view) {
        eng::Scene& scene = *window->scene();
        eng::GameObject* go = nullptr;
        if (auto tmpl = LocalAssetMgr::Instance().Load_UIPrefab("WindowMask"))
            go = tmpl->Instantiate(scene, window->parent());
        if (!go) {
            // Without the template a plain full-screen dimmer stands in.
            eng::Log::Error("WindowMask template missing: a plain mask stands in");
            go = scene.CreateObject("Mask", window->parent());
            go->AddComponent<eng::ui::RectTransform>()->SetStretch();
            go->AddComponent<eng::ui::Image>();
        }
        maskItemViewList.push_back(std::make_unique<MaskItemView>(go));
        view = maskItemViewList.back().get();
    }
    view->SetData(window, color, fade, duration);
    return view;
}

void WindowMgr::Update(float dt) {
    // By index, without copying (an idle frame allocates nothing): a step may open or close
    // windows, so the list is read afresh each time and a window that closed is skipped.
    for (size_t i = 0; i < openList.size(); ++i) {
        // A destroyed window's name can stay in openList until GetWindow or Clear removes it;
        // FindWindow returns nullptr for it and the step is skipped.
        BaseWindow* w = FindWindow(openList[i]);
        if (w && w->hasOpen) eng::Guard::Run("window update", [&] { w->OnUpdate(dt); });
    }
}
