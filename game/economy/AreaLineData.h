#pragma once
// What every upgrade line of an area shares: its row's caps by the area's rank, its table price
// with the research discount of its research group.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "economy/BaseAreaInfo.h"
#include "economy/BaseDataInfo.h"
#include "economy/IResearchSeam.h"
#include "engine/base/Log.h"
#include "refdata/AreaType.h"
#include "refdata/ResearchType.h"

template <typename Ref>
class AreaLineData : public BaseDataInfo {
  public:
    void CheckMax(const std::vector<int>& /*stepList*/, int /*areaLv*/) override {
        BaseDataInfo::CheckMax(m_row->MaxLvStepList, m_area->Lv());
    }
    double GetUpgradeCost() const override { return DiscountedCost(); }
    void RefreshResearchDiscount() override {
        SetResearchDiscount(m_area->ShopResearchBest(m_researchArea, ResearchType::Discount));
    }

  protected:
    AreaLineData(const BaseAreaInfo* area, const Ref* row, const ::RefRoomLvCost* costRow,
                 ::AreaType researchArea)
        : m_row(row), m_researchArea(researchArea) {
        Index = area->Index;
        BindCost(area, costRow, static_cast<int>(row->Type()));
    }
    // Reads the stored level under the line's key and its first caps.
    void Load(const std::string& lineKey) {
        Init(lineKey, m_row->DefaultLv);
        // A stored level beyond the row's last cap (or below 0) is brought inside and logged.
        const int top = m_row->MaxLvStepList.empty() ? 0 : m_row->MaxLvStepList.back();
        if (m_lv < 0 || m_lv > std::max(top, m_row->DefaultLv)) {
            const int kept = std::clamp(m_lv, 0, std::max(top, m_row->DefaultLv));
            eng::Log::Warning("{}: stored level {} is out of 0..{}, using {}", lineKey, m_lv,
                              std::max(top, m_row->DefaultLv), kept);
            SetLv(kept);
        }
        CheckMax({}, 0);
    }

    const Ref* m_row;
    ::AreaType m_researchArea;
};
