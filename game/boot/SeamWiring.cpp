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
#include "economy/VaultRoomInfo.h"
#include "engine/base/Log.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/IMissionTargetSeam.h"
#include "missions/ITutorialCameraSeam.h"
#include "missions/TutorialMgr.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefUnits.h"
#include "research/ResearchMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/DoubleRVMgr.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/OfflineMgr.h"
#include "services/EventValue.h"
#include "services/IAdPassSeam.h"
#include "services/IMsgTipSeam.h"
#include "services/MyEventManager.h"
#include "ui/BuildWindow.h"
#include "ui/CameraSeam.h"
#include "ui/GuideWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/RoomUpgradeWindow.h"
#include "ui/TipJarWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/VaultUpgradeWindow.h"
#include "ui/WindowMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/camera/IAreaWindowSeam.h"
#include "world/camera/WorldTargets.h"
#include "world/rooms/IAreaTapSeam.h"

namespace {

// Lets core ask about the tutorial and start its battle step without including the missions code.
class WiredTutorialSeam : public ITutorialSeam {
  public:
    bool InBaseTutorial() override { return TutorialMgr::Instance().InBaseTutorial(); }
    void StartBattle() override { TutorialMgr::Instance().StartBattle(); }
};

class WiredDressTutorialSeam : public IDressTutorialSeam {
  public:
    void DressBought() override {
        // t is a reference, so its state may already be the new one when NextBaseTutorial returns.
        // With a plain second if, a purchase that moves the state from UnlockWedding to UnlockSuit
        // would count for both steps. In other states a purchase changes nothing here.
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
    // Launch reaches this on every focus change and on quit, before it sends SaveGame.
    void OnPause(bool paused) override { OfflineMgr::Instance().OnPause(paused); }
};

class WiredIncomeSeam : public IIncomeSeam {
  public:
    // Reads the total FactoryMgr has stored and computes nothing, so the figure is as fresh as
    // that manager's last update.
    double IncomePerSecond() override { return FactoryMgr::Instance().FactorysPerSecondIncome; }
};

class WiredUnitSeam : public IUnitSeam {
  public:
    int UnitCount() override { return static_cast<int>(RefUnits::cacheMap().size()); }
    std::string UnitPart(int key) override {
        // A key without a row gives an empty string, so callers get no null to check for.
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
    // The manager's pointer is passed on without a null check, so the caller has to make its own.
    const AreaResearch* ResearchGroup(AreaType area, int factoryID) override {
        return ResearchMgr::Instance().GetCurFactoryResearchGroupWithAreaType(area, factoryID);
    }
};

class WiredBoostSeam : public IBoostSeam {
  public:
    float TotalMul() override { return BoostMgr::Instance().GetTotalMul(); }
    bool DoubleIncome() override { return DoubleRVMgr::Instance().inUse; }
};

class WiredAdPassSeam : public IAdPassSeam {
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

class WiredEconomyEventSeam : public IEconomyEventSeam {
  public:
    void TrackEvent(const std::string& name, const Payload& values) override {
        // The event manager takes EventValue items, not a Payload, so each value is converted.
        // Their order is kept, and an empty payload sends an empty list.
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
        // An empty target is passed on as it is, so LookAtPoint is the one that handles it. The
        // final true is the same for every tutorial move.
        SampleView::CameraViewMgr::Instance().LookAtPoint(target, addOrthSize, true);
    }
    // The optional keeps a target without a position apart from one at the origin, and its result
    // can go straight into LookAtTarget.
    std::optional<glm::vec3> TargetPosition(TutorialTarget target) override {
        return WorldTargets::TutorialTargetPosition(target);
    }
};

class WiredMissionTargetSeam : public IMissionTargetSeam {
  public:
    // Areas are named by type and index, so mission code needs no world objects: WorldTargets
    // finds the place.
    void ShowArea(AreaType area, int index, bool click) override {
        WorldTargets::ShowArea(area, index, click);
    }
};

class WiredAreaWindowSeam : public IAreaWindowSeam {
  public:
    int OpenWindowCount() override {
        return static_cast<int>(WindowMgr::Instance().openList.size());
    }
    // SetData is the whole of the opening here, with no separate OpenWindow call. The room upgrade
    // window works the same way.
    void OpenBuildWindow(BaseAreaInfo* info, AreaType type) override {
        BuildWindow::SetData(info, type);
    }
    void OpenVaultWindow(BaseAreaInfo* info) override {
        // The interface speaks of BaseAreaInfo but the window needs a VaultRoomInfo. dynamic_cast
        // gives null for another kind of area and for a null info alike, so both end in the
        // warning and no window opens.
        auto* vault = dynamic_cast<VaultRoomInfo*>(info);
        if (!vault) {
            eng::Log::Warning("vault window asked for an area that is not the vault: ignored");
            return;
        }
        VaultUpgradeWindow::SetData(vault);
    }
    void OpenRoomUpgradeWindow(BaseAreaInfo* info, AreaType type) override {
        RoomUpgradeWindow::SetData(info, type);
    }
    void OpenTipJarWindow(FactoryInfo* shop) override { TipJarWindow::OpenWindow(shop); }
};

class WiredAreaTapSeam : public IAreaTapSeam {
  public:
    void ClickObj(eng::GameObject* centre, BaseAreaInfo* info, bool ignoreUI,
                  bool isMissionTip) override {
        SampleView::CameraViewMgr::Instance().ClickObj(centre, info, ignoreUI, isMissionTip);
    }
};
class WiredWindowSeam : public IWindowSeam {
  public:
    void CloseGroupWindow(int group) override { WindowMgr::Instance().CloseGroupWindow(group); }
    // Opening by class name lets core ask for a window without including its type.
    void OpenWindow(const std::string& className) override {
        WindowMgr::Instance().OpenWindow(className);
    }
    // Read from the UI root on each call rather than kept, so the caller gets the canvas that is
    // current then.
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

class WiredGuideWindowSeam : public IGuideWindowSeam {
  public:
    void NextHint() override {
        // The instance is tested on each call, here and in FocusTarget: with no guide window, the
        // request is dropped. Closing goes through WindowMgr and needs no instance.
        if (GuideWindow* g = GuideWindow::Instance()) g->NextHint();
    }
    void FocusTarget(bool isUI, glm::vec3 targetPos, float radius, bool needFinger,
                     glm::vec3 clientPos, float radius2) override {
        if (GuideWindow* g = GuideWindow::Instance())
            g->FocusTarget(isUI, targetPos, radius, needFinger, clientPos, radius2);
    }
    void CloseGuideWindow() override { WindowMgr::Instance().CloseWindow<GuideWindow>(); }
};

// Fills a slot nothing is plugged into yet: a double a test set before the boot wires stays.
template <typename I>
void Plug(I* impl) {
    // Callers must spell out I. Were it deduced from &m_wired->units, it would be WiredUnitSeam,
    // and the slot of IUnitSeam would stay empty. The slot is given the address of a member of
    // Wired, so it must not delete it.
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
    WiredTutorialCameraSeam tutorialCamera;
    WiredMissionTargetSeam missionTarget;
    WiredAreaTapSeam areaTap;
    WiredAreaWindowSeam areaWindows;
    WiredWindowSeam windows;
    WiredMsgTipSeam msgTips;
    WiredGuideWindowSeam guide;
    WiredAdPassSeam adPasses;
};

// Only creates the adapters; the slots are untouched until Wire. Constructor and destructor are
// defined below Wired because unique_ptr needs the complete type to delete it.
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
    Seam<IAreaWindowSeam>::Unset(&m_wired->areaWindows);
    if (CameraSeam::HasInstance()) CameraSeam::Instance().lookToBuild = nullptr;
    Seam<IWindowSeam>::Unset(&m_wired->windows);
    Seam<IMsgTipSeam>::Unset(&m_wired->msgTips);
    Seam<IGuideWindowSeam>::Unset(&m_wired->guide);
    Seam<IAdPassSeam>::Unset(&m_wired->adPasses);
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
    // services -> rewards
    Plug<IAdPassSeam>(&m_wired->adPasses);
    // missions, world -> the world camera and the shown shop
    Plug<ITutorialCameraSeam>(&m_wired->tutorialCamera);
    Plug<IMissionTargetSeam>(&m_wired->missionTarget);
    Plug<IAreaTapSeam>(&m_wired->areaTap);
    // core, services, world -> ui
    Plug<IWindowSeam>(&m_wired->windows);
    Plug<IMsgTipSeam>(&m_wired->msgTips);
    Plug<IAreaWindowSeam>(&m_wired->areaWindows);
    Plug<IGuideWindowSeam>(&m_wired->guide);
    // ui -> the world camera: a tapped notice glides to its area.
    CameraSeam::Instance().lookToBuild = [](glm::vec3 p) {
        SampleView::CameraViewMgr::Instance().LookToBuild(p, false, 0, nullptr, {});
    };
}
