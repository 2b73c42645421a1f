/*
 * Plugs the frame steps of the shops and of research, and the current income figure, into the
 * game's hooks.
 */
#include "economy/EconomyBoot.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "economy/FactoryMgr.h"
#include "research/ResearchMgr.h"

void RegisterEconomyBoot() {
    auto& hooks = GameHooks::Instance();
    auto add = [&hooks](const std::string& name, std::function<void(float)> fn) {
        auto& list = hooks.battleUpdates;
        // The name is the key: a step already listed under it is dropped, so it cannot run twice
        // in a frame.
        if (std::any_of(list.begin(), list.end(), [&](auto& e) { return e.first == name; })) return;
        list.emplace_back(name, std::move(fn));
    };
    add("FactoryMgr.Update", [](float dt) { FactoryMgr::Instance().Update(dt); });
    add("ResearchMgr.m_Update", [](float dt) { ResearchMgr::Instance().m_Update(dt); });
    hooks.incomePerSecond = [] { return FactoryMgr::Instance().FactorysPerSecondIncome; };
}
