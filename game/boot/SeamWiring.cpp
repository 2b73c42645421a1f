#include "boot/SeamWiring.h"

#include <vector>

#include "core/IIncomeSeam.h"
#include "core/ILanguageSeam.h"
#include "core/IOfflineSeam.h"
#include "core/ITutorialSeam.h"
#include "core/IUnitSeam.h"
#include "core/IWindowSeam.h"
#include "core/Seam.h"
#include "economy/FactoryMgr.h"
#include "economy/IBoostSeam.h"
#include "economy/IDressTutorialSeam.h"
#include "economy/IEconomyEventSeam.h"
#include "economy/IResearchSeam.h"
#include "missions/TutorialMgr.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefUnits.h"
#include "research/ResearchMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/OfflineMgr.h"
#include "services/EventValue.h"
#include "services/IMsgTipSeam.h"
#include "services/MyEventManager.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

namespace {

class WiredTutorialSeam : public ITutorialSeam {
  public:
    bool InBaseTutorial() override { return TutorialMgr::Instance().InBaseTutorial(); }
    void StartBattle() override { TutorialMgr::Instance().StartBattle(); }
};

class WiredDressTutorialSeam : public IDressTutorialSeam {
  public:
    void DressBought() override {
        auto& t = TutorialMgr::Instance();
        // Only the step waiting for a dress moves on, never both in one purchase.
        if (t.baseTutorialState == BaseTutorialState::UnlockWedding)
            t.NextBaseTutorial(BaseTutorialState::UnlockWedding);
        else if (t.baseTutorialState == BaseTutorialState::UnlockSuit)
            t.NextBaseTutorial(BaseTutorialState::UnlockSuit);
    }
};

class WiredOfflineSeam : public IOfflineSeam {
  public:
    void OnPause(bool paused) override { OfflineMgr::Instance().OnPause(paused); }
};

class WiredIncomeSeam : public IIncomeSeam {
  public:
    double IncomePerSecond() override { return FactoryMgr::Instance().FactorysPerSecondIncome; }
};

class WiredUnitSeam : public IUnitSeam {
  public:
    int UnitCount() override { return static_cast<int>(RefUnits::cacheMap().size()); }
    std::string UnitPart(int key) override {
        const RefUnits* row = RefUnits::cacheMap().Find(key);
        return row ? row->Part : std::string();
    }
};

class WiredLanguageSeam : public ILanguageSeam {
  public:
    std::string Translate(const std::string& key) override { return RefLanguage::GetValue(key); }
    std::string TranslateFormat(const std::string& key, const Payload& args) override {
        return RefLanguage::GetValueParam(key, args);
    }
};

class WiredResearchSeam : public IResearchSeam {
  public:
    const AreaResearch* ResearchGroup(AreaType area, int factoryID) override {
        return ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(area, factoryID);
    }
};

class WiredBoostSeam : public IBoostSeam {
  public:
    float TotalMul() override { return BoostMgr::Instance().GetTotalMul(); }
};

class WiredEconomyEventSeam : public IEconomyEventSeam {
  public:
    void TrackEvent(const std::string& name, const Payload& values) override {
        std::vector<EventValue> out;
        out.reserve(values.size());
        for (auto& v : values)
            out.push_back(EventValue::From(v));
        MyEventManager::Instance().TrackCustomEvent(name, out);
    }
};

class WiredWindowSeam : public IWindowSeam {
  public:
    void CloseGroupWindow(int group) override { WindowMgr::Instance().CloseGroupWindow(group); }
    void OpenWindow(const std::string& className) override {
        WindowMgr::Instance().OpenWindow(className);
    }
    eng::GameObject* NormalLayer() override { return UIRootTwoD::Instance().normalCanvas; }
};

class WiredMsgTipSeam : public IMsgTipSeam {
  public:
    void ShowTip(const std::string& titleStr, const Payload& objs) override {
        OVMsgTipWindow::ShowTip(titleStr, objs);
    }
    void ShowNoDiamondTip() override { OVMsgTipWindow::ShowNoDiamondTip(); }
    void ShowNoCashTip() override { OVMsgTipWindow::ShowNoCashTip(); }
};

// Fills a slot nothing is plugged into yet: a double a test set before the boot wires stays.
template <typename I>
void Plug(I* impl) {
    if (!Seam<I>::Wired()) Seam<I>::Set(impl);
}

}  // namespace

struct SeamWiring::Wired {
    WiredTutorialSeam tutorial;
    WiredDressTutorialSeam dressTutorial;
    WiredOfflineSeam offline;
    WiredIncomeSeam income;
    WiredUnitSeam units;
    WiredLanguageSeam language;
    WiredResearchSeam research;
    WiredBoostSeam boost;
    WiredEconomyEventSeam economyEvents;
    WiredWindowSeam windows;
    WiredMsgTipSeam msgTips;
};

SeamWiring::SeamWiring() : m_wired(std::make_unique<Wired>()) {}

SeamWiring::~SeamWiring() {
    // A seam slot that outlives this object must not keep pointing into it.
    Seam<ITutorialSeam>::Unset(&m_wired->tutorial);
    Seam<IDressTutorialSeam>::Unset(&m_wired->dressTutorial);
    Seam<IOfflineSeam>::Unset(&m_wired->offline);
    Seam<IIncomeSeam>::Unset(&m_wired->income);
    Seam<IUnitSeam>::Unset(&m_wired->units);
    Seam<ILanguageSeam>::Unset(&m_wired->language);
    Seam<IResearchSeam>::Unset(&m_wired->research);
    Seam<IBoostSeam>::Unset(&m_wired->boost);
    Seam<IEconomyEventSeam>::Unset(&m_wired->economyEvents);
    Seam<IWindowSeam>::Unset(&m_wired->windows);
    Seam<IMsgTipSeam>::Unset(&m_wired->msgTips);
}

void SeamWiring::Wire() {
    // core -> refdata
    Plug<IUnitSeam>(&m_wired->units);
    Plug<ILanguageSeam>(&m_wired->language);
    // core -> economy, rewards, missions
    Plug<IIncomeSeam>(&m_wired->income);
    Plug<IOfflineSeam>(&m_wired->offline);
    Plug<ITutorialSeam>(&m_wired->tutorial);
    // economy -> research, rewards, missions, services
    Plug<IResearchSeam>(&m_wired->research);
    Plug<IBoostSeam>(&m_wired->boost);
    Plug<IDressTutorialSeam>(&m_wired->dressTutorial);
    Plug<IEconomyEventSeam>(&m_wired->economyEvents);
    // core, services -> ui
    Plug<IWindowSeam>(&m_wired->windows);
    Plug<IMsgTipSeam>(&m_wired->msgTips);
    // Not wired until their subsystems exist (the null objects log what they skip):
    // IMissionTargetSeam, ITutorialCameraSeam (world),
    // IGuideWindowSeam (ui: GuideWindow), IWorldViewSeam (world: the view managers).
}
