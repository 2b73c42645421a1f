/*
 * Keeps plain and value handlers in one list, under ids from one shared counter, and runs the
 * matching kind for each event in the order they were added.
 */
#include "engine/anim/AnimEventRelay.h"
#include "engine/base/Guard.h"

#include <algorithm>

namespace eng {

int AnimEventRelay::AddEventHandler(Plain f) {
    m_handlers.push_back({m_nextId, std::move(f), {}});
    return m_nextId++;
}

int AnimEventRelay::AddValueHandler(Valued f) {
    m_handlers.push_back({m_nextId, {}, std::move(f)});
    return m_nextId++;
}

// An unknown id removes nothing. A handler removed while an event is going out still runs for that
// event, because the loop walks a copy.
void AnimEventRelay::Remove(int id) {
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [id](const Entry& e) { return e.id == id; }),
                     m_handlers.end());
}

void AnimEventRelay::Clear() {
    m_handlers.clear();
}

void AnimEventRelay::Event() {
    // A copy: handlers may add or remove handlers, or destroy this object.
    const auto handlers = m_handlers;
    for (auto& h : handlers)
        if (h.plain) Guard::Run("animation event handler", h.plain);
}

void AnimEventRelay::ValueEvent(int value) {
    const auto handlers = m_handlers;
    for (auto& h : handlers)
        if (h.valued) Guard::Run("animation event handler", [&] { h.valued(value); });
}

void AnimEventRelay::OnAnimationEvent(const AnimationEvent& e) {
    if (e.hasValue)
        ValueEvent(e.value);
    else
        Event();
}

}  // namespace eng
