#pragma once
// The top tip list of the main window: notices (a photo floor needs the player) as rows, at
// most three visible; older ones wait hidden and come back as newer ones go.
#include <memory>
#include <vector>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"
#include "ui/TipNewsView.h"

namespace eng {
class GameObject;
}

class TopPanelProxy {
  public:
    static constexpr float regreshTime = 0.5f;
    static constexpr int kMaxVisible = 3;

    // root: "Root/Top"; its "Tip" is the list and "Tip/tip" the hidden row template.
    explicit TopPanelProxy(eng::GameObject* root);
    TopPanelProxy(const TopPanelProxy&) = delete;
    TopPanelProxy& operator=(const TopPanelProxy&) = delete;

    eng::GameObject* tipTemplate = nullptr;
    eng::GameObject* layoutGroup = nullptr;
    std::vector<std::unique_ptr<TipNewsView>> viewList;
    std::vector<TipNewsView*> hiddenTipsStack;
    float curTime = 0.0f;

    void OnOpen();
    void OnClose();
    void Update(float dt);

    void AddTip(const void* target, glm::vec3 point, const std::string& text);
    void RemoveTip(const void* target);
    void ClearAll();
    int VisibleCount() const;

    void OnAddTopTips(const Payload& p);
    void OnRemoveTopTips(const Payload& p);
    void OnFactoryChange(const Payload&);

  private:
    TipNewsView* TakeRow();
    void Changed() { curTime = 0.0f; }
    SubscriptionSet m_msgs;
};
