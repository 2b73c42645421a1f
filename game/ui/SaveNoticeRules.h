#pragma once
// What the save notice says: the most serious of the save's problems, as a text key and its
// arguments. Progress not kept comes first (no file at all, a read-only file, a full disk),
// then what was lost (a damaged file, the end of the last run), then an import cut short.
#include <filesystem>
#include <string>
#include <vector>

#include "core/LocalSave.h"
#include "engine/time/WallClock.h"

struct SaveNoticeText {
    bool shown = false;
    std::string key;                // a text of the language table
    std::vector<std::string> args;  // its {0}, {1}, ...
    bool offerBackup = false;       // the old save can be taken back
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
    static constexpr const char* kMovedAside =
        "The save file was damaged, so a new studio was started. The damaged file is kept as "
        "{0}.";
    static constexpr const char* kRolledBack =
        "The end of your last session could not be recovered: the studio is as it was at {0}.";
    static constexpr const char* kImportInterrupted =
        "A save import was interrupted. Your save is whole; the one from before the import is "
        "kept as {0}.";

    static constexpr const char* kUseBackup = "Use the old save";
    static constexpr const char* kBackupStaged =
        "The save from before the import is used from the next start.";
    static constexpr const char* kBackupFailed = "The old save could not be read.";

    static SaveNoticeText Describe(const LocalSave::StoreState& state, const eng::WallClock& clock);
    // Stages the backup as the import the next start applies (the save in use stays open);
    // false with the reason when the backup cannot be read or the import not written.
    static bool StageBackup(const std::filesystem::path& backup,
                            const std::filesystem::path& pendingImport, std::string& why);
};
