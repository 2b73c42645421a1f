/*
 * Keeps a list of tip rows in step with the AddTopTips and RemoveTopTips messages and limits how
 * many are visible. Adding takes a free row or clones the template, and when that makes too many,
 * the topmost row is hidden and put on hiddenTipsStack. Removing frees the row and, if there is
 * room, brings back the one hidden last. A factory change clears everything.
 */
#include "ui/TopPanelProxy.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

TopPanelProxy::TopPanelProxy(eng::GameObject* root) {
    if (!root) return;
    layoutGroup = root->Find("Tip");
    tipTemplate = root->Find("Tip/tip");
    if (!tipTemplate) eng::Log::Error("window MainWindow: no child Root/Top/Tip/tip");
    // The template itself stays hidden and serves only as the source of the clones; ShowNew
    // switches those on.
    if (tipTemplate) tipTemplate->SetActive(false);
}

void TopPanelProxy::OnOpen() {
    m_msgs.Add<&TopPanelProxy::OnAddTopTips>(SendType::AddTopTips, this);
    m_msgs.Add<&TopPanelProxy::OnRemoveTopTips>(SendType::RemoveTopTips, this);
    m_msgs.Add<&TopPanelProxy::OnFactoryChange>(SendType::FactoryChange, this);
}

void TopPanelProxy::OnClose() {
    // Only the listening stops here; the rows and the hidden stack keep their contents.
    m_msgs.Clear();
}

void TopPanelProxy::Update(float dt) {
    curTime += dt;  // the list re-lays itself out every frame anyway; this marks it settled
}

TipNewsView* TopPanelProxy::TakeRow() {
    // A hidden row that is still in use is not free, because its tip is waiting to come back.
    for (auto& v : viewList)
        if (!v->InUse && v->gameObject) return v.get();
    if (!tipTemplate || !tipTemplate->parent()) return nullptr;
    eng::GameObject* copy = tipTemplate->CloneUnder(tipTemplate->parent());
    if (!copy) return nullptr;
    copy->SetName("tip");
    // Each row is an object of its own on the heap, so the raw pointers on hiddenTipsStack stay
    // valid when viewList grows.
    viewList.push_back(std::make_unique<TipNewsView>(copy));
    return viewList.back().get();
}

int TopPanelProxy::VisibleCount() const {
    int n = 0;
    for (auto& v : viewList)
        n += v->InUse && v->IsVisible;
    return n;
}

void TopPanelProxy::AddTip(const void* target, glm::vec3 point, const std::string& text) {
    TipNewsView* row = TakeRow();
    if (!row) return;
    row->SetData(target, point, text);
    row->ShowNew();
    Changed();
    if (VisibleCount() > kMaxVisible) {
        // The topmost visible row in list order makes room.
        TipNewsView* top = nullptr;
        // The order is taken from the scene children, not from viewList: ShowNew moves a reused
        // row to the end, while viewList keeps the order of creation.
        for (eng::GameObject* ch :
             layoutGroup ? layoutGroup->children() : std::vector<eng::GameObject*>{})
            for (auto& v : viewList)
                if (!top && v->gameObject == ch && v->InUse && v->IsVisible) top = v.get();
        if (top) {
            top->HideRow();
            hiddenTipsStack.push_back(top);
        }
    }
}

void TopPanelProxy::RemoveTip(const void* target) {
    // Only the first match is freed, so a target that added two tips needs two removals.
    for (auto& v : viewList)
        if (v->InUse && v->LookTarget == target) {
            v->Release();
            Changed();
            break;
        }
    // A row comes back only if that keeps the count within the limit. This is reached even when no
    // row matched the target.
    if (VisibleCount() > kMaxVisible - 1) return;
    while (!hiddenTipsStack.empty()) {
        TipNewsView* v = hiddenTipsStack.back();
        hiddenTipsStack.pop_back();
        // Releasing a hidden row does not take it off the stack, so an entry may by now be free,
        // or reused and visible; such entries are dropped and the search goes on.
        if (v->InUse && !v->IsVisible) {
            v->ShowAgain();
            Changed();
            break;
        }
    }
}

void TopPanelProxy::ClearAll() {
    for (auto& v : viewList)
        if (v->InUse) v->Release();
    // Emptied with the rows, so that no later removal looks at entries from before the clear.
    hiddenTipsStack.clear();
    Changed();
}

void TopPanelProxy::OnAddTopTips(const Payload& p) {
    if (p.size() < 2) {
        eng::Log::Warning("AddTopTips without a target and a text");
        return;
    }
    const void* target = p[0].ObjectPtr();
    // The first value serves as both identity and place: a game object gives its own position,
    // anything else is read as a vector.
    glm::vec3 point = p[0].AsVec3();
    if (const auto* go = p[0].AsObject<eng::GameObject>()) point = go->position();
    AddTip(target ? target : nullptr, point, p[1].AsString());
}

void TopPanelProxy::OnRemoveTopTips(const Payload& p) {
    if (p.empty()) return;
    RemoveTip(p[0].ObjectPtr());
}

void TopPanelProxy::OnFactoryChange(const Payload&) {
    ClearAll();
}
