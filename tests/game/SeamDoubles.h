#pragma once
// Test doubles for the seams: record what the game asked and answer what the test sets.
// Each is put in its slot by the constructor and gives it back by the destructor; make
// them after GameFixture::SetUp, whose fresh world empties every slot.
#include <string>
#include <vector>

#include "core/IIncomeSeam.h"
#include "core/ITutorialSeam.h"
#include "core/IWindowSeam.h"
#include "core/Seam.h"
#include "economy/IBoostSeam.h"
#include "economy/IDressTutorialSeam.h"
#include "rewards/NoAdsMgr.h"
#include "services/IAdPassSeam.h"
#include "services/NullMsgTipSeam.h"

// Base: I, or I's null object when the double overrides only some calls.
template <typename I, typename Base = I>
class SeamDouble : public Base {
  public:
    SeamDouble() : m_previous(Seam<I>::Wired()) { Seam<I>::Set(this); }
    // Puts back what was wired before, unless the world was rebuilt in between.
    ~SeamDouble() override {
        if (Seam<I>::Wired() == this) Seam<I>::Set(m_previous);
    }
    SeamDouble(const SeamDouble&) = delete;
    SeamDouble& operator=(const SeamDouble&) = delete;

  private:
    I* m_previous;
};

// The game's own passes and caps (NoAdsMgr), for tests that do not wire the whole boot.
class NoAdsPassSeam : public SeamDouble<IAdPassSeam> {
  public:
    bool IsRemoveAllAD() override { return NoAdsMgr::Instance().IsRemoveAllAD(); }
    bool IsMaxRewardPlusCount(AdType t) override {
        return NoAdsMgr::Instance().IsMaxRewardPlusCount(t);
    }
    void AddRewardPlusCount(AdType t, int n) override {
        NoAdsMgr::Instance().AddRewardPlusCount(t, n);
    }
    void RemoveADLimit(int days) override { NoAdsMgr::Instance().RemoveADLimit(days); }
    void RemoveADPlus() override { NoAdsMgr::Instance().RemoveADPlus(); }
};

class RecordingWindowSeam : public SeamDouble<IWindowSeam> {
  public:
    void CloseGroupWindow(int group) override { closed.push_back(group); }
    void OpenWindow(const std::string& className) override { opened.push_back(className); }
    eng::GameObject* NormalLayer() override { return nullptr; }
    std::vector<int> closed;
    std::vector<std::string> opened;
};

class TutorialFlagSeam : public SeamDouble<ITutorialSeam> {
  public:
    bool InBaseTutorial() override { return inTutorial; }
    void StartBattle() override { ++battles; }
    bool inTutorial = false;
    int battles = 0;
};

class FixedIncomeSeam : public SeamDouble<IIncomeSeam> {
  public:
    double IncomePerSecond() override { return income; }
    double income = 0.0;
};

class FixedBoostSeam : public SeamDouble<IBoostSeam> {
  public:
    float TotalMul() override { return mul; }
    float mul = 1.0f;
};

class CountingDressTutorialSeam : public SeamDouble<IDressTutorialSeam> {
  public:
    void DressBought() override { ++bought; }
    int bought = 0;
};

// Records each tip through a formatter; the cash and diamond tips still go to the log.
class RecordingTipSeam : public SeamDouble<IMsgTipSeam, NullMsgTipSeam> {
  public:
    using Format = std::string (*)(const std::string& key, const Payload& args);
    RecordingTipSeam(std::vector<std::string>& tips, Format format)
        : m_tips(tips), m_format(format) {}
    void ShowTip(const std::string& key, const Payload& args) override {
        m_tips.push_back(m_format(key, args));
    }
    static std::string KeyOnly(const std::string& key, const Payload&) { return key; }

  private:
    std::vector<std::string>& m_tips;
    Format m_format;
};
