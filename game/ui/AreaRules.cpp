/*
 * Turns an area's state into what its buttons can do and show. RankUp and Skip check in a fixed
 * order and return the first reason that stops the player, or else try the action on the area
 * itself; CountdownOf gathers the values for a waiting display. Nothing is kept between calls, so
 * each answer reflects the area at that moment.
 */
#include "ui/AreaRules.h"

#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchMgr.h"

ResearchAreaGroup* AreaRules::ResearchGroupOf(const BaseAreaInfo& area) {
    if (!ResearchMgr::HasInstance()) return nullptr;
    return ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(area.AreaType,
                                                                          area.FactoryID);
}

ResearchInfo* AreaRules::NextRankResearch(const BaseAreaInfo& area) {
    ResearchAreaGroup* group = ResearchGroupOf(area);
    if (!group) return nullptr;
    return group->GetLastResearchInfo(area.AreaType, ResearchType::UpRank, false);
}

std::string AreaRules::NextRankNumeral(const BaseAreaInfo& area) {
    const ResearchInfo* next = NextRankResearch(area);
    return next ? ToolMgr::IntToRoman(next->ConditionStep) : std::string();
}

bool AreaRules::BuilderFree() {
    auto& shops = FactoryMgr::Instance();
    // Called for what it updates, not for its count, which is dropped; CanBuild has to be read
    // after it.
    shops.GetWorkerUseCount();
    return shops.CanBuild;
}

PressResult AreaRules::RankUp(BaseAreaInfo& area) {
    if (area.State != RoomState::Unlock || area.IsMaxRank() || !area.CanUpgradeRank())
        return PressResult::None;
    // Builders are checked before money, so a player short of both hears about the builder.
    if (!BuilderFree()) return PressResult::NoBuilder;
    if (!area.CanUpgrade()) {
        // CanUpgrade is also false for a rank the table has no price for (logged by the
        // model): that is no reason to tell the player to earn more.
        const double cost = area.GetUpgradeCost();
        // With 300 gold a price of 500 gives NoCash; a price of 0, or one the gold covers, gives
        // None.
        return cost > 0.0 && CurrencyMgr::Instance().GetGold() < cost ? PressResult::NoCash
                                                                      : PressResult::None;
    }
    return area.TryUpgrade() ? PressResult::Done : PressResult::None;
}

PressResult AreaRules::Skip(BaseAreaInfo& area) {
    const bool counting =
        area.State == RoomState::WaitCutDownUnlock || area.State == RoomState::WaitCutDownUpgrade;
    if (!counting || area.UnlockTime() <= 0) return PressResult::None;
    // Reached only while a countdown runs, so a finished or idle area never asks for diamonds.
    if (!area.CanSkipUnlockTime()) return PressResult::NoDiamond;
    return area.TrySkipTime(UnLockType::Diamond) ? PressResult::Done : PressResult::None;
}

AreaRules::Countdown AreaRules::CountdownOf(BaseAreaInfo& area, RoomState waitState) {
    Countdown c;
    // waitState picks which countdown is meant: an area waiting for its unlock gives an empty
    // result when asked about an upgrade.
    if (area.State != waitState || area.UnlockTime() <= 0) return c;
    c.running = true;
    c.fill = area.GetTimeProgress();
    // The seconds left as the skip price counts them, so the time and the price agree.
    c.time = ToolMgr::FormatHHMMSS(area.RemainingSeconds());
    c.skipPrice = area.GetSkipUnlockTimeCost();
    c.skipCost = Amount(c.skipPrice);
    return c;
}

std::string AreaRules::Amount(double value) {
    return ToolMgr::ACNum(value, false, 3);
}
