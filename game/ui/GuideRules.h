#pragma once
// The guide's rules without widgets: which hint comes next, what dismissing a hint does, how
// long a text types, and which presses reach the game while the guide is up.
#include <glm/vec2.hpp>

#include <string_view>

#include "missions/BaseTutorialState.h"

class GuideRules {
  public:
    static constexpr int kHintCount = 14;
    static constexpr int kMaskHint = 7;

    enum class HintAction {
        ShowNext,           // hide the finger, show the next hint
        AdvanceWelcome,     // the tutorial leaves Welcome
        LookWeddingMarker,  // camera to the wedding area's unlock marker, then circle it
        Nothing,
        OpenSpotlight,  // show the spotlight and close it in to radius 100
        LookFloor,      // next hint, camera to photo floor 0 and the tap-blocking mask
        CircleFloor,    // circle photo floor 0 with the finger, mask off
        CircleMissionButton,
        CircleCollect,      // the first mission's collect button
        CircleReceptionGo,  // the ReceptionAddProfit row's go button
        AdvanceFastToTask,  // the tutorial finishes
    };
    static HintAction ActionOf(int hint);

    // The hint a NextHint call shows: each step owns a fixed range of hints, so a call that
    // comes twice or never cannot shift the hints that follow.
    static int HintAfterNext(BaseTutorialState step, int current);
    static bool ValidHint(int hint) { return hint >= 0 && hint < kHintCount; }

    // Characters of UTF-8 text (not bytes).
    static int CharCount(std::string_view utf8);
    // The first n characters of the text.
    static std::string_view Prefix(std::string_view utf8, int n);
    // Seconds a text takes to type: characters / 25 whole seconds, kept within 1.5 to 2.5.
    static float TypingSeconds(int chars);
    static int CharsShown(int chars, float elapsed);

    // What of the guide is up, for the press rule.
    struct Cover {
        bool hintUp = false;
        bool clickMask = false;
        bool spotlight = false;
        glm::vec2 hole{0.0f};  // spotlight centre, panel space
        float radius = 0.0f;
    };
    // Whether a press at a panel point reaches what lies under the guide.
    static bool PressPasses(const Cover& c, glm::vec2 point);
};
