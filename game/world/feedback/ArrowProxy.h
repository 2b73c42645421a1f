#pragma once
// The upgrade arrow over the reception (its child "UpUI").
#include <span>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

class ArrowProxy : public eng::Component {
  public:
    static constexpr eng::BoundChild kChildren[] = {{"UpUI", "WorldMarker"}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Init();
    // Changes the arrow only when it differs.
    void ShowArrow(bool show);
    bool shown() const;

  private:
    eng::ObjectHandle arrow;
};
