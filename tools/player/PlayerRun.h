#pragma once
// One run of the headless player: boots the game, plays it with a strategy (or replays a
// record, comparing the cash at every action), measures the pacing and writes the report.
#include <memory>
#include <string>
#include <vector>

#include "ActionLog.h"
#include "PacingChecks.h"
#include "PacingRecorder.h"
#include "PlayerOptions.h"

class StudioDriver;

class PlayerRun {
  public:
    static constexpr double kRichDiamonds = 14000;
    explicit PlayerRun(PlayerOptions options);
    ~PlayerRun();
    // Plays the run; the process exit code: 0 done (and, for a replay, every action matched),
    // 1 a replay that differed or a run that could not start, 2 bad input.
    int Run();

    const PacingRecorder& Recorder() const { return m_recorder; }
    const std::vector<PlayerAction>& Actions() const { return m_actions; }
    const std::vector<PacingChecks::Check>& Checks() const { return m_checks; }
    int ReplayMismatches() const { return m_mismatches; }
    double RealSeconds() const { return m_realSeconds; }
    double GameSeconds() const { return m_gameSeconds; }
    double OfflineThroughGame() const { return m_offlineGame; }
    double OfflineFormula() const { return m_offlineFormula; }
    double OfflineCredited() const { return m_offlineCredited; }
    const std::string& Error() const { return m_error; }

  private:
    bool WriteSummary(const std::string& path) const;

    PlayerOptions m_o;
    PacingRecorder m_recorder;
    std::vector<PlayerAction> m_actions;
    std::vector<PacingChecks::Check> m_checks;
    int m_mismatches = 0;
    int m_replayed = 0;
    double m_realSeconds = 0, m_gameSeconds = 0;
    double m_offlineGame = 0, m_offlineFormula = 0, m_offlineCredited = 0;
    double m_endCapacity = 0, m_endCashAfterAway = 0;
    double m_rewardShare = 0;  // the share of the income figure rewards pay
    double m_endCash = 0, m_endDiamonds = 0;
    std::string m_error;
};
