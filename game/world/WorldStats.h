#pragma once
// Counters of what the studio did in a run, written as one JSON object by --stats (with the
// wallet's reading of the last minutes).
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "refdata/AreaType.h"

class WorldStats : public Singleton<WorldStats> {
  public:
    struct Payout {
        int count = 0;
        double cash = 0.0;
    };

    // Also notes when the first-run guide ends.
    void AddSeconds(double dt);
    void CoupleSpawned() { ++couples_spawned; }
    void CoupleTurnedAway() { ++couples_turned_away; }
    void CoupleLeft() { ++couples_left; }
    // Every payment of a service, with the amount credited (the tip flag counts it as a tip).
    void AddPayout(AreaType area, double cash, bool isTips);
    // What a service paid before the vault's capacity cut it (what the player was owed).
    void AddOffered(double cash);
    // The income figure the HUD shows now (per minute).
    void NoteHudIncome(double perMinute) { hud_income_per_minute = perMinute; }
    void AddTipGem() { ++tips; }
    void PhotoTaken(bool byPhotographer, bool bySelfTimer = false);
    void NoteQueue(int length);
    void NoteWait(double seconds);
    void NoteAgents(int count);
    std::string ToJson() const;
    // Writes ToJson to path; false (logged) when the file cannot be written.
    bool Write(const std::string& path) const;

    double seconds = 0.0;
    int couples_spawned = 0;
    int couples_turned_away = 0;
    int couples_left = 0;
    std::map<std::string, Payout> payouts;
    int tips = 0;
    double cash_earned = 0.0;
    double cash_offered = 0.0;
    int max_queue = 0;
    double max_wait_s = 0.0;
    int photos_by_tap = 0;
    int photos_by_photographer = 0;
    int photos_by_self_timer = 0;
    int agents_peak = 0;
    double guide_end_s = -1.0;  // when the first-run guide ended in this run (-1: it did not)
    double hud_income_per_minute = -1.0;  // -1: no HUD drew one
    // Offered and credited service cash in each minute of the run, from its start.
    std::vector<double> offered_by_minute, credited_by_minute;

  private:
    static void AddToMinute(std::vector<double>& v, double seconds, double cash);
    bool m_sawGuide = false;
};
