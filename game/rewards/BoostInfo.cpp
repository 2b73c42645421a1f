/*
 * Keeps the saved backpack count of one boost row and turns used boosts into timer seconds through
 * BoostMgr. Each change of the count is saved and announced.
 */
#include "rewards/BoostInfo.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "rewards/BoostMgr.h"

BoostInfo::BoostInfo(const RefBoost& row) : refBoost(row), index(row.Index) {
    m_backpack = LocalSave::GetInt(BACKPACK_KEY + std::to_string(index), 0);
}

void BoostInfo::SetBoostBackpack(int v) {
    m_backpack = v;
    LocalSave::SetInt(BACKPACK_KEY + std::to_string(index), v);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Add(bool /*showTip*/) {
    SetBoostBackpack(m_backpack + 1);
}

void BoostInfo::Use(int count) {
    if (count < 0 || m_backpack < count) {
        eng::Log::Error("Not much boost_{}", index);
        return;
    }
    SetBoostBackpack(m_backpack - count);
    // Widened before multiplying, so large counts do not overflow int; Time 300 used 3 times adds
    // 900 seconds.
    BoostMgr::Instance().AddTime(refBoost.BoostType, static_cast<int64_t>(refBoost.Time) * count);
}
