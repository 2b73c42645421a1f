#pragma once
// Counters of what the studio did in a run, written as one JSON object by --stats (with the
// wallet's reading of the last minutes).
#include <map>
#include <string>

#include "core/Singleton.h"
#include "refdata/AreaType.h"

class WorldStats : public Singleton<WorldStats> {
  public:
    struct Payout {
        int count = 0;
        double cash = 0.0;
    };

    void AddSeconds(double dt) { seconds += dt; }
    void CoupleSpawned() { ++couples_spawned; }
    void CoupleTurnedAway() { ++couples_turned_away; }
    void CoupleLeft() { ++couples_left; }
    // Every payment of a service, with the amount credited (the tip flag counts it as a tip).
    void AddPayout(AreaType area, double cash, bool isTips);
    // What a service paid before the vault's capacity cut it (what the player was owed).
    void AddOffered(double cash) { cash_offered += cash; }
    void AddTipGem() { ++tips; }
    void PhotoTaken(bool byPhotographer);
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
    int agents_peak = 0;
};
