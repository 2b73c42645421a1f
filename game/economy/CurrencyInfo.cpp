#include "economy/CurrencyInfo.h"

#include <fmt/format.h>
#include <cmath>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/Util.h"
#include "economy/ShopScale.h"
#include "engine/base/Log.h"
#include "refdata/MissionType.h"

CurrencyInfo::CurrencyInfo(int id) : worldID(id) {
    // Through the setters, which write the values back and announce them.
    SetStarLv(LocalSave::GetInt(StarLvKey(), 0));
    SetStarCount(LocalSave::GetInt(StarCountKey(), 0));
    SetVaultRoomLv(LocalSave::GetInt(VaultLvKey(), 0));
    std::string text = LocalSave::GetString(GoldKey(), fmt::format("{}", kStartGold));
    // Cash is kept as text; a number stored under another kind is read as that number (and
    // said), not silently replaced by the starting cash.
    const eng::PrefsKind kind = LocalSave::Store().KindOf(GoldKey());
    if (kind == eng::PrefsKind::Int || kind == eng::PrefsKind::Float) {
        const double v = kind == eng::PrefsKind::Int
                             ? static_cast<double>(LocalSave::GetInt(GoldKey(), 0))
                             : static_cast<double>(LocalSave::GetFloat(GoldKey(), 0.0f));
        eng::Log::Error("cash of shop {} is stored as {} {}, not as text; reading it as {}",
                        worldID, kind == eng::PrefsKind::Int ? "the integer" : "the float", v, v);
        text = fmt::format("{}", v);
    }
    double gold = 0.0;
    // A missing entry has already become the starting 800 through GetString's default; only text
    // that is present but unreadable, or not finite, ends up as 0.
    if (!Util::ParseDouble(text, gold) || !std::isfinite(gold)) {
        eng::Log::Error("cash of shop {} is not a number: \"{}\", starting from 0", worldID, text);
        gold = 0.0;
    }
    m_gold = std::nearbyint(gold);
    // Written back so every purse is in the save from the first start (no message: nothing
    // changed).
    LocalSave::SetMoney(GoldKey(), m_gold);
}

void CurrencyInfo::SetStarLv(int value) {
    if (value < 0 || value > kStarLevels) {
        eng::Log::Warning("star level {} of shop {} is out of 0..{}, kept inside", value, worldID,
                          kStarLevels);
        value = value < 0 ? 0 : kStarLevels;
    }
    const bool builder = m_starLv < kSecondBuilderStarLv && value >= kSecondBuilderStarLv;
    m_starLv = value;
    LocalSave::SetInt(StarLvKey(), value);
    Send::SendMsg(SendType::StarCountChange);
    if (builder) Send::SendMsg(SendType::BuildCountChange);
}

void CurrencyInfo::SetStarCount(int value) {
    m_starCount = value;
    LocalSave::SetInt(StarCountKey(), value);
    Send::SendMsg(SendType::StarCountChange);
}

void CurrencyInfo::SetGold(double value) {
    if (!std::isfinite(value)) {
        eng::Log::Error("cash of shop {} cannot become {}, left at {}", worldID, value, m_gold);
        return;
    }
    const double old = m_gold;
    // Ties go to the even neighbour (the default rounding mode).
    m_gold = std::nearbyint(value);
    LocalSave::SetMoney(GoldKey(), m_gold);
    // The first value is the change before rounding: going from 100 to 112.5 stores 112 but
    // announces 12.5.
    Send::SendMsg(SendType::GoldChange, {value - old, m_gold});
}

void CurrencyInfo::SetVaultRoomLv(int value) {
    // The vault's highest rank is 10 and the capacity table ends there.
    if (value < 0 || value > kMaxVaultLv) {
        eng::Log::Warning("vault level {} of shop {} is out of 0..{}, kept inside", value, worldID,
                          kMaxVaultLv);
        value = value < 0 ? 0 : kMaxVaultLv;
    }
    m_vaultLv = value;
    LocalSave::SetInt(VaultLvKey(), value);
    Send::SendMsg(SendType::GoldChange);
}

Payment CurrencyInfo::Credit(double gain, double offered, bool doubled, bool heldByVault) {
    Payment p{gain, offered, 0.0, 0.0, doubled};
    double value = offered;
    if (heldByVault) {
        const double capacity = GetGoldCapacity(-1);
        if (m_gold >= capacity)
            value = 0.0;
        else if (m_gold + value > capacity)
            value = capacity - m_gold;
        p.lost = offered - value;
    }
    const double before = m_gold;
    SetGold(m_gold + value);
    p.credited = m_gold - before;
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::Earn, value, 0, 0});
    return p;
}

// The amount is not compared with the cash here, so the caller tests that first, as CanUpgrade
// does for upgrades.
void CurrencyInfo::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::Spend, std::fabs(value), 0, 0});
}

void CurrencyInfo::AddStar(int value) {
    SetStarCount(m_starCount + value);
    // The level test comes first because level 10 has no threshold to index. From level 0 with 2
    // stars, adding 5 gives 7, which passes 3 and leads to level 1 with 0 stars.
    if (m_starLv < kStarLevels && maxStarLv[static_cast<size_t>(m_starLv)] <= m_starCount) {
        // Stars past the threshold are dropped: at most one level per reward.
        SetStarCount(0);
        SetStarLv(m_starLv + 1);
    }
}

double CurrencyInfo::GetGoldCapacity(int lv) const {
    if (lv == -1) lv = m_vaultLv;
    if (lv < 0 || lv > kMaxVaultLv) {
        eng::Log::Warning("no cash capacity for vault level {}, using level {}", lv,
                          lv < 0 ? 0 : kMaxVaultLv);
        lv = lv < 0 ? 0 : kMaxVaultLv;
    }
    // Grown like the shop's gains, not its prices: a later shop earns more per price.
    return maxMoneyCapacity[static_cast<size_t>(lv)] * ShopScale::Gain(worldID);
}

float CurrencyInfo::GetGoldProgress() const {
    // Can exceed 1, since forced payments ignore the capacity: 15000 of 10000 gives 1.5. The
    // divisor is never 0, as the smallest table entry is 10000.
    return static_cast<float>(m_gold / GetGoldCapacity(-1));
}

float CurrencyInfo::GetStarProgress() const {
    if (m_starLv >= kStarLevels) return 1.0f;
    return static_cast<float>(m_starCount / maxStarLv[static_cast<size_t>(m_starLv)]);
}

std::string CurrencyInfo::GetStarProgressStr() const {
    if (m_starLv >= kStarLevels) {
        // The last level has no next threshold, so the final one, 45, is shown against itself as a
        // full track.
        const double last = maxStarLv.back();
        return fmt::format("{}/{}", last, last);
    }
    return fmt::format("{}/{}", m_starCount, maxStarLv[static_cast<size_t>(m_starLv)]);
}
