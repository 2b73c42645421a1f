/*
 * Init must run first, as it stores the arrow's handle; without an UpUI child the handle stays
 * empty, ShowArrow does nothing and shown() answers false.
 */
#include "world/feedback/ArrowProxy.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void ArrowProxy::Init() {
    eng::GameObject* up = gameObject()->Find("UpUI");
    if (!up) eng::Log::Warning("ArrowProxy {}: missing child UpUI", gameObject()->Path());
    arrow = up ? up->handle() : eng::ObjectHandle();
}

void ArrowProxy::ShowArrow(bool show) {
    eng::GameObject* a = arrow.Get();
    if (a && a->activeSelf() != show) a->SetActive(show);
}

bool ArrowProxy::shown() const {
    eng::GameObject* a = arrow.Get();
    return a && a->activeSelf();
}
