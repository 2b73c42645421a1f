#include "ui/SaveNoticeRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "core/SaveSchema.h"
#include "engine/base/Log.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {
bool HasProblem(const LocalSave::StoreState& s, eng::StoreProblem p) {
    return std::find(s.problems.begin(), s.problems.end(), p) != s.problems.end();
}
}  // namespace

SaveNoticeText SaveNoticeRules::Describe(const LocalSave::StoreState& state,
                                         const eng::WallClock& clock) {
    SaveNoticeText t;
    t.shown = true;
    if (HasProblem(state, eng::StoreProblem::MemoryOnly)) {
        t.key = kMemoryOnly;
    } else if (HasProblem(state, eng::StoreProblem::ReadOnly)) {
        t.key = kReadOnly;
    } else if (state.writesFailing) {
        t.key = kWritesFailing;
    } else if (HasProblem(state, eng::StoreProblem::MovedAside)) {
        t.key = kMovedAside;
        t.args = {std::filesystem::path(state.movedTo).filename().string()};
    } else if (HasProblem(state, eng::StoreProblem::RolledBack)) {
        t.key = kRolledBack;
        // The player's own clock and the time of day only: the lost part is minutes long.
        const eng::LocalDateTime at = clock.ToLocal(state.keptUntil * 1000);
        t.args = {fmt::format("{:02}:{:02}", at.hour, at.minute)};
    } else if (HasProblem(state, eng::StoreProblem::ImportInterrupted)) {
        t.key = kImportInterrupted;
        const std::string name = std::filesystem::path(state.importBackup).filename().string();
        t.args = {name.empty() ? std::string("-") : name};
        t.offerBackup = !state.importBackup.empty();
    } else {
        t.shown = false;
    }
    return t;
}

bool SaveNoticeRules::StageBackup(const std::filesystem::path& backup,
                                  const std::filesystem::path& pendingImport, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(backup, ec)) {
        why = backup.string() + " is gone";
        return false;
    }
    // Read from a copy: opening the backup itself would mark it as a running game's file.
    const fs::path copy = fs::path(pendingImport.native() + ".reading");
    fs::copy_file(backup, copy, fs::copy_options::overwrite_existing, ec);
    bool ok = !ec;
    if (!ok) why = "cannot copy " + backup.string() + ": " + ec.message();
    if (ok) {
        eng::SqlitePrefs old(copy);
        ok = old.IsPersistent() && !old.Values().HasKey("") &&
             eng::SaveTransfer::Export(old.Values(), pendingImport, SaveSchema::VERSION_KEY, why);
        if (!old.IsPersistent()) why = backup.string() + " is not a save";
    }
    for (const char* side : {"", "-wal", "-shm", ".lock"})
        fs::remove(fs::path(copy.native() + side), ec);
    if (ok)
        eng::Log::Info(
            "the save from before the interrupted import ({}) is staged for the next "
            "start",
            backup.string());
    else
        eng::Log::Error("the save from before the interrupted import could not be staged: {}", why);
    return ok;
}
