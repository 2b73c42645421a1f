/*
 * Splits a reward over a burst of pooled icons and animates each with its own tween sequence. Fly
 * gets an icon from Take, places it, switches it on and lets the sequence scatter it, hold it and
 * send it to the end point, where it is switched off and its shares are handed over. The active
 * flag is the pool's whole state: an inactive icon is free, an active one is in flight.
 */
#include "ui/FlyIconLayer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

FlyIconLayer::FlyIconLayer(eng::GameObject* layer) {
    if (layer) m_layer = layer->handle();
}

// The remainder goes to the first icons, one share each: 45 shares on 20 icons give 3 to the first
// five and 2 to the other fifteen, 45 in all.
int FlyIconLayer::SharesOf(int shares, int icons, int i) {
    if (icons <= 0) return 0;
    return shares / icons + (i < shares % icons ? 1 : 0);
}

eng::GameObject* FlyIconLayer::Take() {
    eng::GameObject* layer = m_layer.Get();
    if (!layer) return nullptr;
    // Handles that no longer yield an object are passed over.
    for (auto& h : m_icons)
        if (eng::GameObject* go = h.Get(); go && !go->activeSelf()) return go;
    eng::GameObject* go = layer->scene()->CreateObject("flyIcon", layer);
    go->SetLayer(layer->layer());
    auto* rt = go->AddComponent<eng::ui::RectTransform>();
    rt->sizeDelta = {96, 96};
    // Icons fly across buttons and must not catch their taps.
    go->AddComponent<eng::ui::Image>()->raycastTarget = false;
    m_icons.push_back(go->handle());
    return go;
}

int FlyIconLayer::Flying() const {
    int n = 0;
    for (auto& h : m_icons)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}

bool FlyIconLayer::Fly(const std::string& sprite, glm::vec2 start, glm::vec2 end, int shares,
                       const std::function<void(int)>& onLand) {
    if (!m_layer) return false;
    const int icons = IconCount(shares);
    const float pi = 3.14159265f;
    for (int i = 0; i < icons; ++i) {
        eng::GameObject* go = Take();
        if (!go) return false;
        auto* img = go->GetComponent<eng::ui::Image>();
        if (img && img->spriteName() != sprite) img->SetSprite("UI", sprite);
        go->SetSiblingIndex(static_cast<int>(go->parent()->childCount()) - 1);
        go->SetLocalPosition({start.x, start.y, 0.0f});
        go->SetLocalScale(glm::vec3(0.6f));
        // From here Take sees it as in use, so the next round of the loop gets another icon.
        go->SetActive(true);
        // A fixed burst pattern (no random draw): a ring whose radius grows with the count.
        const float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(icons) + 0.4f;
        // With 10 icons the radii run 140, 165, 190 and repeat.
        const float r =
            60.0f + 8.0f * static_cast<float>(icons) + 25.0f * static_cast<float>(i % 3);
        const glm::vec3 spot{start.x + std::cos(a) * r, start.y + std::sin(a) * r, 0.0f};
        const int carried = SharesOf(shares, icons, i);
        // Icons run on real time, so a reward sent while paused still arrives.
        auto seq = eng::tw::NewSequence();
        seq->Append(eng::tw::DOLocalMove(go, spot, kScatterTime)
                        ->SetEase(eng::Ease::OutQuad)
                        .shared_from_this());
        seq->Join(eng::tw::DOScale(go, 1.0f, kScatterTime));
        // Each icon waits 0.04 s longer than the one before; the last of 20 lands after 0.3 + 0.76
        // + 0.6 = 1.66 s.
        seq->AppendInterval(0.04f * static_cast<float>(i));
        seq->Append(eng::tw::DOLocalMove(go, {end.x, end.y, 0.0f}, kFlyTime)
                        ->SetEase(eng::Ease::InQuad)
                        .shared_from_this());
        seq->AppendCallback([go, carried, onLand] {
            // Freed before onLand runs, so a burst started from there can already reuse it.
            go->SetActive(false);
            if (onLand) onLand(carried);
        });
        seq->SetUnscaled(true).SetTarget(go, go->AliveToken());
    }
    return true;
}
