#pragma once
// The one route of a tap on an area: presses and releases on an area's tap collider (a WorldUI
// collider placed directly under the area, outside its Root, so a locked area can be tapped
// too) reach that area view's tap test, once each. What a tap does (a shot, a window, the
// camera's glide) the area decides in ClickTarget. Created by the first area view; runs after
// input each frame.
#include <map>

#include "engine/core/Engine.h"
#include "engine/scene/Handle.h"

class BaseRoomView;

class AreaTapRouter : public eng::EngineSystem {
  public:
    int Order() const override { return -50; }  // after input (-100)
    void Update(const eng::FrameTime& time) override;

    // The area view whose tap collider is under the screen point, or null.
    static BaseRoomView* HitArea(glm::vec2 screen);

  private:
    std::map<int, eng::Handle<BaseRoomView>> m_pressed;  // by finger
};
