/*
 * Drives one reusable tip row with two flags and a single tween. InUse means the row holds a tip
 * and IsVisible that it is on show, so a row can be in use yet hidden until ShowAgain brings it
 * back. The methods that show or hide the row first test its alive token, then kill the running
 * tween before starting another.
 */
#include "ui/TipNewsView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/CameraSeam.h"

TipNewsView::TipNewsView(eng::GameObject* row) : gameObject(row) {
    if (!row) return;
    m_alive = row->AliveToken();
    bg = row->Find("bg");
    if (eng::GameObject* t = row->Find("bg/Text")) text = t->GetComponent<eng::ui::Text>();
    if (bg) {
        defaultPos = bg->localPosition();
        offsetPosX = defaultPos.x - 300.0f;
        if (auto* b = bg->GetComponent<eng::ui::Button>()) b->AddListener([this] { OnClick(); });
    }
}

void TipNewsView::Kill() {
    if (tipTw) tipTw->Kill();
    tipTw.reset();
}

void TipNewsView::SetData(const void* target, glm::vec3 point, const std::string& shown) {
    LookTarget = target;
    LookPoint = point;
    if (text) text->SetText(shown);  // the sender's text, shown as it is (no lookup)
    InUse = true;
}

void TipNewsView::ShowNew() {
    if (m_alive.expired()) return;
    Kill();
    IsVisible = true;
    // Moved behind its siblings, so the newest row is last and the first visible child is the one
    // shown longest.
    gameObject->SetSiblingIndex(static_cast<int>(gameObject->parent()->childCount()) - 1);
    // HideRow leaves the vertical scale at 0, so a reused row needs it restored.
    gameObject->SetLocalScale(glm::vec3(1.0f));
    gameObject->SetActive(true);
    if (!bg) return;
    bg->SetLocalPosition({offsetPosX, defaultPos.y, defaultPos.z});
    tipTw = eng::tw::DOLocalMove(bg, defaultPos, 0.5f);
}

void TipNewsView::HideRow() {
    if (m_alive.expired()) return;
    Kill();
    IsVisible = false;
    eng::GameObject* go = gameObject;
    tipTw = eng::tw::DOScale(go, glm::vec3(1.0f, 0.0f, 1.0f), 0.5f);
    tipTw->OnComplete([go] { go->SetActive(false); });
}

void TipNewsView::ShowAgain() {
    if (m_alive.expired()) return;
    Kill();
    IsVisible = true;
    gameObject->SetActive(true);
    if (bg) bg->SetLocalPosition(defaultPos);
    tipTw = eng::tw::DOScale(gameObject, glm::vec3(1.0f), 0.5f);
}

void TipNewsView::Release() {
    // From here TakeRow may hand the row out again, even while it is still shrinking; ShowNew then
    // kills the shrink and resets the scale.
    InUse = false;
    LookTarget = nullptr;
    if (IsVisible) {
        // A visible row shrinks before it is switched off; one already hidden is switched off at
        // once.
        HideRow();
    } else if (!m_alive.expired()) {
        Kill();
        gameObject->SetActive(false);
    }
    // HideRow returns before clearing this flag when the row object is gone, so it is cleared here
    // as well.
    IsVisible = false;
}

void TipNewsView::OnClick() {
    if (InUse && IsVisible) CameraSeam::Instance().LookToBuild(LookPoint);
}
