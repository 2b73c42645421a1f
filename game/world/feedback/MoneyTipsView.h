#pragma once
// The tip jar by the exit: fills with a gem for every couple that leaves a tip, shows the count
// and the fill on its button, and opens the tip jar window when tapped.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

#include "core/SendValue.h"
#include "core/Subscription.h"
#include "engine/core/Engine.h"
#include "engine/input/ColliderPointer.h"
#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/tween/Tween.h"
#include "world/feedback/TipsProxy.h"

class FactoryInfo;

class MoneyTipsView : public eng::Component, public eng::ColliderPointerHandler {
  public:
    static constexpr int kMaxTips = 30;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr eng::BoundChild kChildren[] = {
        {"progressUI/Root/btnTake/Image", "WorldMarker"},
        {"progressUI/Root/btnTake/fill", "WorldBar"},
        {"progressUI/Root/btnTake/Text", "WorldLabel"},
        {"Jar/gemJar", ""},
        {"Jar/gemJar/gem", ""},
        {"ClickArea", "BoxCollider"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Taps on the jar reach it through the collider pointer, which it starts.
    void Awake() override { eng::Engine::Get().System<eng::ColliderPointer>(); }
    void Init();
    void SetData(FactoryInfo* shop);
    void RefreshTips();
    // A couple reaches the jar: a gem flies from the figure into it.
    void AddTips(const eng::GameObject* customer);
    void AddTips(glm::vec3 from);
    // The shop view is cleared: every gem goes back to the pool, none adds a tip.
    void Recycle();

    void OnColliderDown(const eng::ColliderPointerEvent& e) override;
    void OnColliderUp(const eng::ColliderPointerEvent& e) override;

    // What the jar shows now.
    int shownGems() const;
    float fill() const { return m_fill; }
    const std::string& countText() const { return m_count; }
    size_t inFlight() const { return inUseTipsList.size(); }
    size_t waiting() const { return waitUseTipsList.size(); }

    ::FactoryInfo* FactoryInfo = nullptr;
    glm::vec2 inputPos{0.0f};

  private:
    void OnTipsChange(const Payload&) { RefreshTips(); }
    void Land(const eng::Handle<TipsProxy>& gem);
    TipsProxy* TakeGem();
    void Shake(eng::GameObject* obj, eng::TweenPtr& tw);

    eng::ObjectHandle imgTip, imgFill, txtCount, jarTr, tipParent;
    std::vector<eng::ObjectHandle> diamondList;
    std::vector<eng::Handle<TipsProxy>> inUseTipsList, waitUseTipsList;
    eng::TweenPtr imgTw, tipTw;
    Subscription m_tipsMsg;
    float m_fill = 0.0f;
    std::string m_count = "0";
    bool m_inited = false;
    bool m_pressed = false;
};
