#pragma once
// The HUD's one pointer after the first-run guide: the guide's finger under the area whose
// purchase lifts the studio's bottleneck (NextGoalRules). It hides while any window is open,
// and a window opened (the area tapped) puts it away until the pick changes.
#include <string>

#include "engine/scene/ObjectHandle.h"
#include "ui/NextGoalRules.h"

namespace eng {
class GameObject;
}
class BaseRoomView;

class NextGoalPointer {
  public:
    // First-time hints, once per save.
    inline static const std::string kVaultHintKey = "HINT_VAULT_FULL";
    inline static const std::string kRankUpHintKey = "HINT_FIRST_RANKUP";
    static constexpr const char* kVaultHint =
        "The vault is full: rank it up to keep what the studio earns";
    static constexpr const char* kRankUpHint =
        "A rank-up is ready: it opens more levels for this room";

    explicit NextGoalPointer(eng::GameObject* parent);
    NextGoalPointer(const NextGoalPointer&) = delete;  // its button calls back into it
    NextGoalPointer& operator=(const NextGoalPointer&) = delete;
    // Every frame while the HUD is open (real seconds).
    void Update(float unscaledDt);
    bool Shown() const;
    const NextGoalPick& Current() const { return m_pick; }
    // The area view the pointer is under (null when hidden).
    BaseRoomView* Target() const;

  private:
    static bool OtherWindowOpen();
    void Hide();
    static void FirstTimeHint(const std::string& key, const char* text);

    eng::ObjectHandle m_finger;
    NextGoalPick m_pick;
    std::string m_dismissed;
    float m_time = 0.0f;
};
