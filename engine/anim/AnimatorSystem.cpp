/*
 * Ticks the registered animators that are enabled and active, and caches controllers by name.
 * Animators are held as raw pointers in one list. Unregister only empties a slot, and Step drops
 * the empty slots after its loop, so the list may change while animators tick.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Names stay inside the assets folder: letters, digits, '_', '-' and '/' between parts.
bool PlainName(const std::string& n) {
    // No '.' gets through, so "../x" and "walk.json" fail while "room/door" passes.
    if (n.empty() || n.front() == '/' || n.back() == '/' || n.find("//") != std::string::npos)
        return false;
    // Taken as unsigned char because std::isalnum is undefined for negative char values.
    return std::all_of(n.begin(), n.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '/';
    });
}

}  // namespace

void AnimatorSystem::RegisterComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AnimEventRelay>("AnimEventRelay");
}

AnimatorSystem::~AnimatorSystem() {
    // An animator that outlives the system must not keep a dangling pointer to it.
    for (Animator* a : m_animators)
        if (a) a->m_system = nullptr;
}

void AnimatorSystem::SetAssetRoot(std::string root) {
    m_root = std::move(root);
    // Cached results, failures included, belong to the old root. Controllers already handed out
    // live on through their shared_ptr.
    m_cache.clear();
}

std::shared_ptr<const AnimatorController> AnimatorSystem::LoadController(const std::string& name) {
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    if (!PlainName(name)) {
        Log::Error("animator controller name \"{}\" is not a plain asset name", name);
    } else {
        const std::string path =
            (m_root.empty() ? std::string() : m_root + "/") + "anim/" + name + ".json";
        c = AnimatorController::LoadFile(path);
    }
    m_cache[name] = c;  // failures too: one report per name
    return c;
}

void AnimatorSystem::Register(Animator* a) {
    if (std::find(m_animators.begin(), m_animators.end(), a) == m_animators.end())
        m_animators.push_back(a);
}

void AnimatorSystem::Unregister(Animator* a) {
    auto it = std::find(m_animators.begin(), m_animators.end(), a);
    if (it == m_animators.end()) return;
    *it = nullptr;
    // Erasing here would shift later animators down under Step's index, and one would miss its
    // tick.
    m_compactPending = true;
}

size_t AnimatorSystem::animatorCount() const {
    return static_cast<size_t>(std::count_if(m_animators.begin(), m_animators.end(),
                                             [](Animator* a) { return a != nullptr; }));
}

void AnimatorSystem::Update(const FrameTime& time) {
    Step(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
}

void AnimatorSystem::Step(float scaledDt, float unscaledDt) {
    // By index: event handlers may add or remove animators.
    for (size_t i = 0; i < m_animators.size(); ++i) {
        // The pointer is read from the list on each pass, since push_back may move the storage. An
        // animator added by a handler is ticked in this same Step.
        Animator* a = m_animators[i];
        if (!a || !a->enabled()) continue;
        GameObject* o = a->gameObject();
        if (!o || !o->activeInHierarchy()) continue;
        a->Tick(a->unscaledTime() ? unscaledDt : scaledDt);
    }
    if (m_compactPending) {
        m_animators.erase(std::remove(m_animators.begin(), m_animators.end(), nullptr),
                          m_animators.end());
        m_compactPending = false;
    }
}

}  // namespace eng
