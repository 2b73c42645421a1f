#pragma once
// The real game on a headless host with a fixed step and a manual wall clock that follows
// game time, played through the entry points the windows' buttons call. Lists what can be
// bought (Offers) and performs recorded actions (Perform), filling in cash and result.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Offer.h"
#include "PlayerAction.h"
#include "boot/GameApp.h"
#include "core/SendValue.h"
#include "core/SubscriptionSet.h"
#include "engine/host/Host.h"
#include "engine/time/WallClock.h"
#include "ui/PressResult.h"

class BaseAreaInfo;
class FactoryInfo;

class StudioDriver {
  public:
    // 2026-03-10 12:00:00 UTC: a fixed start, so a record replays on the same dates.
    static constexpr int64_t kStartMs = 1773144000000;

    struct Setup {
        uint64_t seed = 1;
        double step = 0.25;
        std::string savePath;  // empty: memory store
        int64_t startMs = kStartMs;
    };
    explicit StudioDriver(const Setup& setup);
    ~StudioDriver();
    StudioDriver(const StudioDriver&) = delete;
    StudioDriver& operator=(const StudioDriver&) = delete;

    // Boots until the game plays; false (logged) when it did not get there.
    bool Boot();
    // One frame; the wall clock moves with it.
    void Frame();
    int64_t FrameCount() const { return m_frame; }
    double Step() const { return m_setup.step; }
    // Game seconds since play began (the first Main).
    double PlaySeconds() const;
    int64_t PlayStartFrame() const { return m_playFrame; }
    bool Playing() const;

    // Every offer of the current shop, affordable or not.
    std::vector<Offer> Offers() const;
    // The action that presses an offer.
    PlayerAction ActionFor(const Offer& o) const;
    // Performs an action as described (kind and target), filling frame, time, cash and result.
    PlayerAction Perform(PlayerAction a);
    // The skips (diamonds) and collections (missions, group reward, the full tip jar)
    // available now.
    std::vector<PlayerAction> Skips() const;
    std::vector<PlayerAction> Collections() const;
    // The floors whose shot waits with no photographer.
    std::vector<int> WaitingFloors() const;

    double Cash() const;
    double Capacity() const;
    double Diamonds() const;
    double IncomeFigure() const;  // the shop's income per second as the rewards reckon it
    // Cash the services paid so far (every shop), before the vault's capacity cut it.
    double Earned() const;
    // Of that, what reached the wallet (the rest was lost to the vault's capacity).
    double Credited() const;
    // Every cash credit so far (services, rewards, offline, warps), as the wallet counted it.
    double CashCredited() const { return m_cashCredited; }
    // The wallet's last minute: what the services credited and what they offered.
    double CreditedPerMinute() const;
    double OfferedPerMinute() const;
    // The income the HUD shows, per minute, read from its text (-1 when it shows none).
    double HudIncomePerMinute() const;
    // The income per second that rewards pay (the figure times the reward share).
    double RewardIncome() const;
    int ShopId() const;
    int StarLv(int shop) const;
    int StarCount() const;
    bool BuilderFree() const;
    bool ResearchFree() const;
    // Builds, rank-ups and researches counting down in the current shop.
    int CountdownsRunning() const;
    // Lines, ranks and areas of the current shop all at their end.
    bool ShopFinished() const;
    // The current shop is the last of the shop table.
    bool LastShop() const;
    // What the offline reward would pay now for an absence of `seconds` (within its cap).
    double OfflineRewardFor(double seconds) const;
    double OfflineCap() const;
    double OfflineShare() const;
    // Leaves the game (focus lost) for `seconds` of wall-clock time and comes back, then
    // collects the offline window (multiple 1, or 3 for diamonds when there are enough);
    // returns what the window offered and what the wallet was credited.
    struct Away {
        double offered = 0, credited = 0;
        int multiple = 1;
    };
    Away AwayFor(double seconds, int multiple = 1);
    // Game seconds spent away from the game (closed) so far; PlaySeconds counts them.
    double AwaySeconds() const { return m_awaySeconds; }
    const Away& LastAway() const { return m_lastAway; }

    // The time warps and boosts of the shop: buys item `itemId` (Done, NoDiamond or None).
    PressResult BuyShopItem(int itemId);
    // The shop's time warps and boosts not sold out today, with their diamond price.
    std::vector<std::pair<int, double>> ShopItemsForSale() const;
    // Active boosts: the multiple they add and the seconds left of each.
    std::vector<std::pair<float, double>> ActiveBoosts() const;
    double BoostMul() const;
    bool IsBoostItem(int itemId) const;
    // Collections include the flying reward (cash, the speed boost or an income boost).
    void CollectFlyRewards(bool on) { m_flyRewards = on; }
    // Sets the diamonds (a player who starts rich).
    void GiveDiamonds(double n);

    // Finds an area of the current shop by its type name and index.
    static BaseAreaInfo* FindArea(const std::string& type, int index);

  private:
    void SetClock();
    void OnGoldChange(const Payload& p);
    void SettleFlights();

    Setup m_setup;
    std::unique_ptr<GameApp> m_app;
    std::unique_ptr<eng::HeadlessHost> m_host;
    eng::ManualClock* m_clock = nullptr;
    int64_t m_frame = 0;
    int64_t m_playFrame = -1;
    double m_awaySeconds = 0;
    bool m_flyRewards = false;
    Away m_lastAway;
    double m_cashCredited = 0;
    SubscriptionSet m_msgs;
};
