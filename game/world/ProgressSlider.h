#pragma once
// The bar over a figure or a table: shown with its fill at 0, then filled as the work goes on.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectHandle.h"

namespace eng {
class WorldBar;
}

class ProgressSlider {
  public:
    // progressUI: the bar's object ("progressUI"); its fill is "Root/FillBG/BG/fill".
    explicit ProgressSlider(eng::GameObject* progressUI);
    void Show(bool show);
    void SetSlider(float p);
    bool shown() const;

  private:
    eng::ObjectHandle ItemGo;
    eng::ObjectHandle m_fillObj;
    eng::WorldBar* imgFill = nullptr;  // lives on m_fillObj
};
