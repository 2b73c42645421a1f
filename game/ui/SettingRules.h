#pragma once
// What the settings window's switches do: music, vibration, the notation of amounts and the
// language, each stored at once and shown at once.
#include <string>
#include <utility>
#include <vector>

#include "core/NumberNotation.h"

struct SettingState {
    bool music = true;
    bool vibrate = true;
    NumberNotation notation = NumberNotation::Letters;
    int language = 0;
};

class SettingRules {
  public:
    // The amount each notation button shows as its example.
    static constexpr double kSampleAmount = 1234.5;

    static SettingState Current();
    static void SetMusic(bool on);
    static void SetVibrate(bool on);
    // Stores the notation and has every shown amount written again: a notation change is
    // announced as LangChange, on which every text and every window's amounts are re-made.
    static void SetNotation(NumberNotation n);
    // Only a language of the list is taken (LangChange follows); false otherwise.
    static bool PickLanguage(int code);
    static std::string NotationSample(NumberNotation n);
    // The languages in menu order, with their own names.
    static const std::vector<std::pair<int, std::string>>& Languages();
};
