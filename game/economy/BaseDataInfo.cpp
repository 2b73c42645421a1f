#include "economy/BaseDataInfo.h"

#include <algorithm>
#include <cmath>

#include "core/LocalSave.h"
#include "economy/BaseAreaInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/ShopScale.h"
#include "engine/base/Log.h"

void BaseDataInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(key, value);
}

void BaseDataInfo::Init(const std::string& _key, int _defaultLv) {
    key = _key;
    defaultLv = _defaultLv;
    m_lv = LocalSave::GetInt(key, _defaultLv);
}

void BaseDataInfo::LvUp(bool /*isFree*/) {
    if (m_lv < maxLv) SetLv(m_lv + 1);
}

// stepList holds cumulative caps by rank. With {10, 25, 50} and rank 2, maxLv is 25, the step
// starts at 10 and spans 15 levels; rank 5 is held to the last entry, 50.
void BaseDataInfo::CheckMax(const std::vector<int>& stepList, int areaLv) {
    const int a = std::min(areaLv, static_cast<int>(stepList.size()));
    const int i = a - 1;
    if (i < 0) {
        maxLv = 0;
        preStepStartLv = 0;
        curStepTotalLv = 0;
        return;
    }
    maxLv = stepList[static_cast<size_t>(i)];
    preStepStartLv = i >= 1 ? stepList[static_cast<size_t>(i - 1)] : 0;
    curStepTotalLv = maxLv - preStepStartLv;
}

bool BaseDataInfo::CanUpgrade() const {
    // A missing price must refuse here, because DiscountedCost reports it as 0, which an empty
    // purse could cover.
    if (m_costColumn >= 0 && !StepCost()) return false;
    return CurrencyMgr::Instance().GetGold() >= GetUpgradeCost();
}

void BaseDataInfo::RefreshResearchDiscount() {
    researchDiscount = std::clamp(researchDiscount, 0.0f, 1.0f);
}

float BaseDataInfo::GetProgress() const {
    if (curStepTotalLv == 0) return 0.0f;
    return static_cast<float>(m_lv - preStepStartLv) / static_cast<float>(curStepTotalLv);
}

void BaseDataInfo::BindCost(const BaseAreaInfo* area, const ::RefRoomLvCost* costRow, int column) {
    m_area = area;
    RefRoomLvCost = costRow;
    m_costColumn = column;
}

std::optional<double> BaseDataInfo::StepCost() const {
    const int rank = m_area ? m_area->Lv() : 0;
    if (rank < 1 || IsMax()) return std::nullopt;
    auto report = [this, rank](const std::string& why) {
        if (m_reportedLv == m_lv) return std::optional<double>();
        m_reportedLv = m_lv;
        eng::Log::Error("{}: {} for level {} at rank {}, the level is not sold", Describe(), why,
                        m_lv + 1, rank);
        return std::optional<double>();
    };
    if (!RefRoomLvCost) return report("no cost row");
    const auto* lists = RefRoomLvCost->CostList(m_costColumn);
    if (!lists) return report("no cost column " + std::to_string(100 + m_costColumn));
    if (static_cast<size_t>(rank - 1) >= lists->size())
        return report("cost row " + std::to_string(RefRoomLvCost->Index) + " has no price list");
    const auto& list = (*lists)[static_cast<size_t>(rank - 1)];
    // A line left behind the step start (levels not bought at an earlier rank) pays the
    // step's first price.
    const int step = std::max(0, m_lv - preStepStartLv);
    if (static_cast<size_t>(step) >= list.size())
        return report("cost row " + std::to_string(RefRoomLvCost->Index) + " has no price");
    return list[static_cast<size_t>(step)] * ShopScale::Price(m_area ? m_area->FactoryID : 1);
}

double BaseDataInfo::DiscountedCost() const {
    const auto cost = StepCost();
    if (!cost) return 0.0;
    // Prices are whole cash: the float discount would leave 1529.99999747 for 1530.
    return std::round(*cost * (1.0 - static_cast<double>(researchDiscount)));
}

bool BaseDataInfo::PayAndLevel(bool isFree) {
    if (m_lv >= maxLv) return false;
    if (!isFree) {
        if (!StepCost()) return false;  // logged by StepCost
        if (!CurrencyMgr::Instance().Spend(GetUpgradeCost())) return false;
    }
    SetLv(m_lv + 1);
    return true;
}

void BaseDataInfo::SetResearchDiscount(float best) {
    researchDiscount = std::clamp(best, 0.0f, 1.0f);
}
