#pragma once
// The mood bubble over a figure: shown for 3 s with one of the mood's emoji.
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectHandle.h"
#include "world/FaceType.h"

class FaceUI {
  public:
    static constexpr float kShowSeconds = 3.0f;
    explicit FaceUI(eng::GameObject* faceGo);
    void ShowFace(FaceType type);
    void Hide();
    int lastEmoji() const { return m_lastEmoji; }

    std::vector<int> happyList{1, 4, 5, 6, 7};
    std::vector<int> sadList{3};
    std::vector<int> angryList{2, 8};

  private:
    eng::ObjectHandle faceGo;
    uint32_t m_showId = 0;  // a later bubble outlives the hiding of an earlier one
    int m_lastEmoji = 0;
};
