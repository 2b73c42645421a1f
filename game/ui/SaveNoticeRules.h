#pragma once
// What the save notice says: the most serious of the save's problems, as a text key and its
// arguments. Progress not kept comes first (no file at all, a read-only file, a full disk),
// then what the last run lost, then an import that was cut short.
#include <string>
#include <vector>

#include "core/LocalSave.h"
#include "engine/time/WallClock.h"

struct SaveNoticeText {
    bool shown = false;
    std::string key;                // a text of the language table
    std::vector<std::string> args;  // its {0}, {1}, ...
};

class SaveNoticeRules {
  public:
    static constexpr const char* kTitle = "Saving";
    static constexpr const char* kMemoryOnly =
        "The save file cannot be used. You can play, but your progress will not be kept when "
        "the game closes.";
    static constexpr const char* kReadOnly =
        "The save file is read-only. You can play on from it, but your progress will not be "
        "kept when the game closes.";
    static constexpr const char* kWritesFailing =
        "The disk is full: your progress is not being saved. Free some space and saving "
        "resumes by itself.";
    static constexpr const char* kRolledBack =
        "The end of your last session could not be recovered: the studio is as it was at {0}.";
    static constexpr const char* kImportInterrupted =
        "A save import was interrupted. Your save is whole; the one from before the import is "
        "kept as {0}.";

    static SaveNoticeText Describe(const LocalSave::StoreState& state, const eng::WallClock& clock);
};
