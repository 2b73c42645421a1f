#pragma once
// Hands a clip's events to whoever registered: plain events to the plain handlers, value
// events to the value handlers. Put it on the animator's object.
#include <functional>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Component.h"

namespace eng {

class AnimEventRelay : public Component, public AnimationEventListener {
  public:
    using Plain = std::function<void()>;
    using Valued = std::function<void(int)>;

    // The ids remove the handler again.
    int AddEventHandler(Plain f);
    int AddValueHandler(Valued f);
    void Remove(int id);
    void Clear();

    // As if a clip had raised them.
    void Event();
    void ValueEvent(int value);

    void OnAnimationEvent(const AnimationEvent& e) override;

  private:
    struct Entry {
        int id;
        Plain plain;
        Valued valued;
    };
    std::vector<Entry> m_handlers;
    int m_nextId = 1;
};

}  // namespace eng
