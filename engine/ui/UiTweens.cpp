/*
 * Builds tweens for the alpha, color, fill, position and size of UI elements. Each function checks
 * its element, hands To a getter and a setter, and binds the result to the element's object
 * through Target. The closures hold raw pointers, so those that touch a component find it again
 * through Same first: one removed in mid-tween reads as zero and is not written. DOAnchorPos works
 * on the object itself and needs no such lookup.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::tw {
namespace {

// The component is looked up again on every step: it may be removed while the object lives.
template <typename C>
C* Same(GameObject* go, const C* original) {
    // Only addresses are compared, so original may already be deleted. go is dereferenced and must
    // still be alive, which is why Target hands the tween the object's alive token.
    for (Component* c : go->components())
        if (c == original) return static_cast<C*>(c);
    return nullptr;
}

template <typename C>
TweenPtr Target(TweenPtr t, C* comp) {
    // Reads comp directly, so the caller must have checked both it and its object for null.
    GameObject* go = comp->gameObject();
    t->SetTarget(go, go->AliveToken());
    return t;
}

}  // namespace

TweenPtr DOFade(ui::CanvasGroup* g, float end, float duration) {
    // A missing element or object gives a null tween, so callers must check the result before
    // chaining on it.
    if (!g || !g->gameObject()) return nullptr;
    GameObject* go = g->gameObject();
    auto t = To(
        [go, g] {
            auto* c = Same(go, g);
            return c ? c->alpha : 0.0f;
        },
        [go, g](const float& v) {
            if (auto* c = Same(go, g)) c->alpha = v;
        },
        end, duration);
    return Target(t, g);
}

TweenPtr DOFade(ui::Graphic* g, float end, float duration) {
    if (!g || !g->gameObject()) return nullptr;
    GameObject* go = g->gameObject();
    auto t = To(
        [go, g] {
            auto* c = Same(go, g);
            return c ? c->color.w : 0.0f;
        },
        [go, g](const float& v) {
            // Writes w alone, so r, g and b keep whatever other code sets while the fade runs.
            if (auto* c = Same(go, g)) c->color.w = v;
        },
        end, duration);
    return Target(t, g);
}

TweenPtr DOColor(ui::Graphic* g, glm::vec4 end, float duration) {
    if (!g || !g->gameObject()) return nullptr;
    GameObject* go = g->gameObject();
    auto t = To(
        [go, g] {
            auto* c = Same(go, g);
            return c ? c->color : glm::vec4(0.0f);
        },
        [go, g](const glm::vec4& v) {
            if (auto* c = Same(go, g)) c->color = v;
        },
        end, duration);
    return Target(t, g);
}

TweenPtr DOFillAmount(ui::Image* img, float end, float duration) {
    if (!img || !img->gameObject()) return nullptr;
    GameObject* go = img->gameObject();
    auto t = To(
        [go, img] {
            auto* c = Same(go, img);
            return c ? c->fillAmount() : 0.0f;
        },
        [go, img](const float& v) {
            if (auto* c = Same(go, img)) c->SetFillAmount(v);
        },
        end, duration);
    return Target(t, img);
}

TweenPtr DOAnchorPos(ui::RectTransform* rt, glm::vec2 end, float duration) {
    if (!rt || !rt->gameObject()) return nullptr;
    GameObject* go = rt->gameObject();
    // end is a local position: the anchors are not consulted. The current z is read once for the
    // end value, so moving to (10, 20) from z 5 ends at (10, 20, 5).
    auto t = To([go] { return go->localPosition(); },
                [go](const glm::vec3& v) { go->SetLocalPosition(v); },
                glm::vec3(end, go->localPosition().z), duration);
    return Target(t, rt);
}

TweenPtr DOSizeDelta(ui::RectTransform* rt, glm::vec2 end, float duration) {
    if (!rt || !rt->gameObject()) return nullptr;
    GameObject* go = rt->gameObject();
    auto t = To(
        [go, rt] {
            auto* c = Same(go, rt);
            return c ? glm::vec3(c->sizeDelta, 0) : glm::vec3(0);
        },
        [go, rt](const glm::vec3& v) {
            // The size travels as a vec3 with z 0, and z is dropped here.
            if (auto* c = Same(go, rt)) c->sizeDelta = {v.x, v.y};
        },
        glm::vec3(end, 0), duration);
    return Target(t, rt);
}

}  // namespace eng::tw
