#pragma once
// Base of every upgrade line: a level bought with cash within the cap the area's rank allows.
#include <optional>
#include <string>
#include <vector>

#include "refdata/RefRoomLvCost.h"

class BaseAreaInfo;

class BaseDataInfo {
  public:
    BaseDataInfo() = default;
    BaseDataInfo(const BaseDataInfo&) = delete;
    BaseDataInfo& operator=(const BaseDataInfo&) = delete;
    virtual ~BaseDataInfo() = default;

    int Lv() const { return m_lv; }
    void SetLv(int value);
    // Levels bought within the current rank's step.
    int curStepLv() const { return m_lv - preStepStartLv; }

    virtual void Init(const std::string& _key, int _defaultLv);
    virtual void LvUp(bool isFree);
    virtual void CheckMax(const std::vector<int>& stepList, int areaLv);
    virtual bool CanUpgrade() const;
    virtual double GetUpgradeCost() const { return 999.0; }
    virtual float GetValue(int /*_lv*/) const { return 0.0f; }
    virtual void RefreshResearchDiscount();

    bool IsMax() const { return m_lv >= maxLv; }
    // Share of the current step bought, 0..1; 0 for a step of no levels.
    float GetProgress() const;

    std::string key;
    int maxLv = 0;
    int defaultLv = 0;
    int curStepTotalLv = 0;
    int preStepStartLv = 0;
    const ::RefRoomLvCost* RefRoomLvCost = nullptr;
    int Index = 0;
    float researchDiscount = 0.0f;

  protected:
    // The concrete lines name their area and the cost column of their type.
    void BindCost(const BaseAreaInfo* area, const ::RefRoomLvCost* costRow, int column);
    // Table price of the next level at the area's rank, research discount not applied;
    // nullopt when there is none (locked area, level at its cap, or a list too short, which
    // is logged as a table error).
    std::optional<double> StepCost() const;
    // StepCost with the discount, 0 when there is no price.
    double DiscountedCost() const;
    // The shared part of LvUp: pay unless free, then one level up. false (and nothing paid)
    // when the line is at its cap or has no price.
    [[nodiscard]] bool PayAndLevel(bool isFree);
    // The discount from the shop's research, kept within 0..1 (above 1 prices would be
    // negative).
    void SetResearchDiscount(float best);
    // GetValue's argument: -1 stands for the current level.
    int LvArg(int _lv) const { return _lv == -1 ? m_lv : _lv; }
    // For the log: the line's key.
    const std::string& Describe() const { return key; }

    int m_lv = 0;
    const BaseAreaInfo* m_area = nullptr;
    int m_costColumn = -1;

  private:
    mutable int m_reportedLv = -1;
};
