#pragma once
// An event a clip raises at one of its times, and the interface of components that take them.
#include <string>

namespace eng {

struct AnimationEvent {
    std::string clip;
    float time = 0.0f;      // clip seconds
    bool hasValue = false;  // a value event carries an int, a plain one does not
    int value = 0;
};

// Components on the animator's own object that implement this receive its events.
class AnimationEventListener {
  public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace eng
