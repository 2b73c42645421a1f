#include "ui/SaveNoticeRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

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
    } else if (HasProblem(state, eng::StoreProblem::RolledBack)) {
        t.key = kRolledBack;
        // The player's own clock and the time of day only: the lost part is minutes long.
        const eng::LocalDateTime at = clock.ToLocal(state.keptUntil * 1000);
        t.args = {fmt::format("{:02}:{:02}", at.hour, at.minute)};
    } else if (HasProblem(state, eng::StoreProblem::ImportInterrupted)) {
        t.key = kImportInterrupted;
        const std::string name = std::filesystem::path(state.importBackup).filename().string();
        t.args = {name.empty() ? std::string("-") : name};
    } else {
        t.shown = false;
    }
    return t;
}
