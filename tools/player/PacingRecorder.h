#pragma once
// What a run measures for the pacing report: samples of cash, income and stars over time,
// every purchase, the moments something new became affordable, stretches with nothing to buy
// and soft-locks, star levels reached, countdown lengths and the two income flows.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlayerAction.h"

class StudioDriver;

class PacingRecorder {
  public:
    struct Sample {
        double t = 0, cash = 0, capacity = 0, figure = 0, earnedRate = 0, earned = 0;
        double creditedPerMin = 0, offeredPerMin = 0;  // the wallet's last minute
        int shop = 0, starLv = 0, stars = 0;
    };
    struct Purchase {
        double t = 0, cost = 0;
        int shop = 0;
        std::string kind, what;
    };
    struct Stretch {
        double start = 0, end = 0;
        int shop = 0;
        std::string why;
    };
    struct Countdown {
        std::string kind, what;
        double seconds = 0;
    };
    struct HourMark {
        double t = 0, figure = 0, earned = 0;
        int shop = 0;
        // Services' payments that reached the wallet, every cash credit, and offline cash
        // credited, all counted from the start of the run.
        double credited = 0, cashCredited = 0, offlineCredited = 0;
        // Of the seconds the player looked in the hour before this mark: those with something
        // affordable, and the longest stretch with nothing.
        double present = 0, affordable = 0, longestWait = 0;
        // The HUD's income per minute and the wallet's credited cash of the last minute, each
        // the median of the minutes sampled in the hour before this mark.
        double hudPerMinute = 0, creditedPerMinute = 0;
    };
    struct Absence {
        double t = 0, seconds = 0, offered = 0, credited = 0;
        int shop = 0;
    };

    // Once a game second while the game plays; present: the player is looking.
    void Tick(StudioDriver& d, bool present = true);
    // After every action performed.
    void Action(const PlayerAction& a);
    // After the game was closed for a while and its offline window collected.
    void Offline(const Absence& a);
    // Closes the open stretches at the end of the run.
    void Finish(StudioDriver& d);

    std::vector<Sample> samples;
    std::vector<Purchase> purchases;
    std::vector<double> newOffers;  // times at which something new became affordable
    // Seconds the player was away before each of newOffers (and before the end of the first
    // 30 minutes, the last entry): gaps count the time the player looks.
    std::vector<double> awayBefore;
    double awayEarly = 0;
    double awayTail = -1;       // away since the last new offer when the 30 minutes ended
    std::vector<Stretch> idle;  // nothing affordable for at least a minute
    std::vector<Stretch> softLocks;
    std::vector<Countdown> countdowns;
    std::vector<HourMark> hours;
    std::vector<Absence> absences;
    // The income figure of each shop when it reached star level 10.
    std::map<int, double> figureAtStar10;
    double offlineCredited = 0;
    double totalCashCredited = 0;  // every cash credit of the run (set at the end)
    bool alwaysPresent = true;     // the strategy plays without leaving (greedy)
    std::map<int, std::map<int, double>> starLevelAt;  // shop → star level → time reached
    std::map<int, double> shopOpenedAt;
    double firstAffordable = -1;
    double firstRoomBuild = -1;  // first area built beyond the first photo floor
    std::string firstRoomName;
    int taps = 0;
    double lastT = 0;
    double offlineCap = 0;    // seconds an absence is paid for at most
    double offlineShare = 1;  // share of the income figure an absence earns

  private:
    void TakeSample(StudioDriver& d, double t);
    std::set<std::string> m_affordable;
    double m_idleStart = -1, m_lockStart = -1;
    std::string m_lockWhy;
    int m_idleShop = 0, m_lockShop = 0;
    double m_lastSample = -1e9, m_lastEarned = 0;
    double m_nextHour = 0;
    double m_away = 0;                    // seconds away since the last new offer
    std::vector<double> m_hud, m_wallet;  // this hour's samples, a minute apart
    double m_hourPresent = 0, m_hourAffordable = 0, m_hourWait = 0, m_waitStart = -1;
};
