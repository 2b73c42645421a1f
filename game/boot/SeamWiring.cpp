#include "boot/SeamWiring.h"

#include <vector>

#include "core/IIncomeSeam.h"
#include "core/ILanguageSeam.h"
#include "core/IOfflineSeam.h"
#include "core/ITutorialSeam.h"
#include "core/IUnitSeam.h"
#include "core/Seam.h"
#include "economy/FactoryMgr.h"
#include "economy/IBoostSeam.h"
#include "economy/IDressTutorialSeam.h"
#include "economy/IEconomyEventSeam.h"
#include "economy/IResearchSeam.h"
#include "missions/IMissionTargetSeam.h"
#include "missions/ITutorialCameraSeam.h"
#include "missions/TutorialMgr.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefUnits.h"
#include "research/ResearchMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/OfflineMgr.h"
#include "services/EventValue.h"
#include "services/MyEventManager.h"
#include "world/camera/CameraViewMgr.h"
#include "world/camera/WorldTargets.h"
#include "world/rooms/IAreaTapSeam.h"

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

class WiredTutorialCameraSeam : public ITutorialCameraSeam {
  public:
    void LookAtTarget(std::optional<glm::vec3> target, float addOrthSize) override {
        SampleView::CameraViewMgr::Instance().LookAtPoint(target, addOrthSize, true);
    }
    std::optional<glm::vec3> TargetPosition(TutorialTarget target) override {
        return WorldTargets::TutorialTargetPosition(target);
    }
};

class WiredMissionTargetSeam : public IMissionTargetSeam {
  public:
    void ShowArea(AreaType area, int index, bool click) override {
        WorldTargets::ShowArea(area, index, click);
    }
};

class WiredAreaTapSeam : public IAreaTapSeam {
  public:
    void ClickObj(eng::GameObject* centre, BaseAreaInfo* info, bool ignoreUI,
                  bool isMissionTip) override {
        SampleView::CameraViewMgr::Instance().ClickObj(centre, info, ignoreUI, isMissionTip);
    }
};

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
    WiredTutorialCameraSeam tutorialCamera;
    WiredMissionTargetSeam missionTarget;
    WiredAreaTapSeam areaTap;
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
    Seam<ITutorialCameraSeam>::Unset(&m_wired->tutorialCamera);
    Seam<IMissionTargetSeam>::Unset(&m_wired->missionTarget);
    Seam<IAreaTapSeam>::Unset(&m_wired->areaTap);
}

void SeamWiring::Wire() {
    // core -> refdata
    Seam<IUnitSeam>::Set(&m_wired->units);
    Seam<ILanguageSeam>::Set(&m_wired->language);
    // core -> economy, rewards, missions
    Seam<IIncomeSeam>::Set(&m_wired->income);
    Seam<IOfflineSeam>::Set(&m_wired->offline);
    Seam<ITutorialSeam>::Set(&m_wired->tutorial);
    // economy -> research, rewards, missions, services
    Seam<IResearchSeam>::Set(&m_wired->research);
    Seam<IBoostSeam>::Set(&m_wired->boost);
    Seam<IDressTutorialSeam>::Set(&m_wired->dressTutorial);
    Seam<IEconomyEventSeam>::Set(&m_wired->economyEvents);
    // missions, world -> the world camera and the shown shop
    Seam<ITutorialCameraSeam>::Set(&m_wired->tutorialCamera);
    Seam<IMissionTargetSeam>::Set(&m_wired->missionTarget);
    Seam<IAreaTapSeam>::Set(&m_wired->areaTap);
    // Not wired until their subsystems exist (the null objects log what they skip):
    // IWindowSeam (ui: WindowMgr), IGuideWindowSeam (ui: GuideWindow), IAreaWindowSeam (ui:
    // the build, vault, room upgrade and tip jar windows).
}
