#pragma once
// What the areas with upgrade lines share: the lines keyed by their type, the earnings a profit
// line and the shop's research set, the rank-up countdown and its skip. The concrete areas keep
// their names, keys and missions and differ only where their rules do.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "core/Seam.h"
#include "core/Send.h"
#include "economy/BaseAreaInfo.h"
#include "economy/IBoostSeam.h"
#include "economy/IResearchSeam.h"
#include "economy/ShopScale.h"
#include "refdata/MissionType.h"
#include "refdata/RefRoomLvCost.h"

class FactoryInfo;

template <typename LineType, typename Line>
class LinedAreaInfo : public BaseAreaInfo {
  public:
    Line* GetData(LineType type) const {
        auto it = dataDic.find(type);
        return it == dataDic.end() ? nullptr : it->second.get();
    }
    // Profit multiplier from the profit line and the best profit research, and every line's
    // research discount; then the derived figures.
    void RefreshProfit() {
        if (m_profitLine) {
            const Line* profit = GetData(*m_profitLine);
            revenueMul = 1.0f + (profit ? profit->GetValue(-1) : 0.0f);
            // Recomputed from the shop's own research, so a restart gives the same figure.
            researchProfit = 1.0f + ShopResearchBest(m_researchArea, ResearchType::UpProfit);
        }
        for (auto& [type, line] : dataDic)
            line->RefreshResearchDiscount();
        RefreshData();
    }
    void RefreshData() override {
        if (m_profitLine) Gain = PaidGain();
        TotalUnlockTime = static_cast<float>(GetUnlockTime());
    }
    void RefreshIncome() override {
        if (m_profitLine && m_lv > 0) Gain = PaidGain();
    }
    double GetPerSecondIncome() const override {
        if (!m_profitLine || productTime == 0.0f) return 0.0;
        return Gain / productTime;
    }
    // What one service pays: the shop's scale and the running boosts included.
    double PaidGain() const {
        return m_baseGain * revenueMul * researchProfit * ShopScale::Gain(FactoryID) *
               Seam<IBoostSeam>::Get().TotalMul();
    }
    float GetRoomLvProgress() const override { return LinesProgress(dataDic); }
    [[nodiscard]] bool TryUpgrade() override { return StartUpgradeCountdown(); }
    [[nodiscard]] bool TrySkipTime(UnLockType unLockType) override {
        return FinishSkip(unLockType, {AreaType});
    }
    void UpgradeSuccess() override;
    void Reset() override {
        BaseAreaInfo::Reset();
        State = RoomState::Lock;
        RefreshProfit();
    }

    std::map<LineType, std::unique_ptr<Line>> dataDic;
    ::FactoryInfo* FactoryInfo = nullptr;
    float productTime = 0.0f;

  protected:
    // An area that earns names its profit line, base gain and product time; one that earns
    // nothing leaves the profit line out. researchArea is the research group it reads.
    LinedAreaInfo(int index, AreaShop* shop, const ::RefRoom* refRoom, ::AreaType researchArea,
                  std::optional<LineType> profitLine, float baseGain, float productSeconds);

    // One line per row of the line table; after the rank is read, which the lines' caps need.
    template <typename Ref, typename Owner>
    void AddLines(Owner* owner) {
        const ::RefRoomLvCost* cost = RefRoom ? RefRoomLvCost::GetRef(RefRoom->Index) : nullptr;
        for (const auto& [key, row] : Ref::cacheMap())
            AddLine(dataDic, row->Type(), std::make_unique<Line>(owner, row.get(), cost));
    }
    // The first refresh, then the shop's research group; the last step of construction.
    void BindResearch() {
        RefreshProfit();
        ResearchGroup = Seam<IResearchSeam>::Get().ResearchGroup(m_researchArea, FactoryID);
    }
    // The rank mission UpgradeSuccess reports.
    virtual MissionType RankMission() const = 0;
    // What a rank-up does beyond the shared steps, before the mission is reported.
    virtual void RankedUp() {}

    ::AreaType m_researchArea;
    std::optional<LineType> m_profitLine;
    float m_baseGain = 0.0f;
};

template <typename LineType, typename Line>
LinedAreaInfo<LineType, Line>::LinedAreaInfo(int index, AreaShop* shop, const ::RefRoom* refRoom,
                                             ::AreaType researchArea,
                                             std::optional<LineType> profitLine, float baseGain,
                                             float productSeconds)
    : FactoryInfo(InfoOf(shop)),
      productTime(productSeconds),
      m_researchArea(researchArea),
      m_profitLine(profitLine),
      m_baseGain(baseGain) {
    m_shop = shop;
    Index = index;
    RefRoom = refRoom;
    FactoryID = ShopIdOf(shop);
}

template <typename LineType, typename Line>
void LinedAreaInfo<LineType, Line>::UpgradeSuccess() {
    BaseAreaInfo::UpgradeSuccess();
    LeaveBuildArea();
    CheckMaxAll(dataDic);
    RefreshData();
    RankedUp();
    Send::SendMsg(SendType::MissionValueAdd,
                  {RankMission(), static_cast<double>(m_lv), 0, FactoryID});
    Send::SendMsg(SendType::RoomUpgrade, {AreaType});
}
