/*
 * Decides what the world window lists and what its buttons do, without touching widgets. List and
 * Describe only read shop state, while Go and Unlock change it and answer with a PressResult for
 * the caller to report.
 */
#include "ui/WorldWindowRules.h"

#include "core/GameStateMgr.h"
#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"

// Stops after the first locked shop: with shops 1 and 2 unlocked and 3 and 4 locked, the result is
// 1, 2, 3. Null entries are skipped.
std::vector<FactoryInfo*> WorldWindowRules::List() {
    std::vector<FactoryInfo*> out;
    for (const auto& shop : FactoryMgr::Instance().FactoryDic()) {
        if (!shop) continue;
        out.push_back(shop.get());
        if (!shop->IsUnlock()) break;
    }
    return out;
}

// Exactly one of unlockButton, goButton and currentMark is true for a given shop.
WorldWindowRules::Row WorldWindowRules::Describe(const FactoryInfo& shop) {
    Row r;
    const bool u = shop.IsUnlock();
    const bool cur = shop.FactoryID == FactoryMgr::Instance().CurFactoryID();
    r.unlockButton = !u;
    r.goButton = u && !cur;
    r.currentMark = u && cur;
    r.lockOverlay = !shop.CanUnlock();
    if (shop.RefFactory) {
        r.icon = shop.RefFactory->Icon;
        r.title = {shop.RefFactory->FactoryName, {}, {}};
    } else {
        // A shop without a table row is still listed under its number: FactoryID 7 gives "#7".
        r.title = {"", {}, "#" + std::to_string(shop.FactoryID)};
    }
    return r;
}

PressResult WorldWindowRules::Go(const FactoryInfo& shop) {
    auto& shops = FactoryMgr::Instance();
    const int id = shop.FactoryID;
    if (!shop.IsUnlock() || id == shops.CurFactoryID()) return PressResult::None;
    // The world view follows FactoryChange and sets the current shop itself; without one, the
    // shop manager's own change does it. Either way the game enters Loading once.
    Send::SendMsg(SendType::FactoryChange, {SendValue(static_cast<int32_t>(id))});
    // Read straight after the message, this tells whether a listener has already changed the shop;
    // only if not is ChangeFactory called.
    if (shops.CurFactoryID() != id) {
        shops.ChangeFactory(id);
    } else {
        auto& state = GameStateMgr::Instance();
        // The listener may have entered Loading itself, and switching again would start it twice.
        if (state.curState != GameState::Loading) state.SwitchState(GameState::Loading);
    }
    if (shops.CurFactoryID() != id) {
        eng::Log::Error("WorldWindow: the change to shop {} did not happen", id);
        return PressResult::None;
    }
    return PressResult::Done;
}

// Already unlocked gives None, and so does a TryUnlock that fails after CanUnlock agreed; only a
// real unlock gives Done.
PressResult WorldWindowRules::Unlock(FactoryInfo& shop) {
    if (shop.IsUnlock()) return PressResult::None;
    if (!shop.CanUnlock()) return PressResult::NeedStarLevel;
    return shop.TryUnlock() ? PressResult::Done : PressResult::None;
}
