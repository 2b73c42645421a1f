#include "boot/Launch.h"

#include <clocale>
#include <locale>

#include "boot/SeamWiring.h"
#include "core/BattleMgr.h"
#include "core/CoDelegator.h"
#include "core/GameStateMgr.h"
#include "core/GradeMgr.h"
#include "core/IOfflineSeam.h"
#include "core/LoadingGate.h"
#include "core/ObjectPool.h"
#include "core/SaveSchema.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/SettingsMgr.h"
#include "core/SoundMgr.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Guard.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "refdata/LanguageMgr.h"
#include "refdata/RefDataMgr.h"
#include "research/ResearchMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/DoubleRVMgr.h"
#include "rewards/NoAdsMgr.h"
#include "rewards/OfflineMgr.h"
#include "rewards/RateMgr.h"
#include "rewards/ShopMgr.h"
#include "rewards/SpinMgr.h"
#include "services/MyAdManager.h"
#include "services/MyIAPManager.h"
#include "ui/WindowMgr.h"
#include "world/FactoryViewMgr.h"
#include "world/camera/CameraViewMgr.h"

void Launch::CreationStep() {
    Register(this);
    eng::Log::Info(" Launch Awake Begin......");
    eng::Log::Info(" Factory Version:{}", kVersion);
    // Numbers are formatted and parsed with en-US rules everywhere; keep the C library on
    // the classic locale so nothing that still consults it uses ',' as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale::classic());
    if (!gameObject()->GetComponent<CoDelegator>()) gameObject()->AddComponent<CoDelegator>();
    if (!gameObject()->GetComponent<SoundMgr>()) gameObject()->AddComponent<SoundMgr>();
    auto& display = eng::Engine::Get().Display();
    display.neverSleep = true;
    display.vSyncCount = 1;
    display.changed = true;
    gameObject()->SetPersistent(true);
}

void Launch::Start() {
    if (m_started) return;
    m_started = true;
    SeamWiring::Instance().Wire();
    CoDelegator::Instance().Coroutine(InitClient(), "InitClient");
}

eng::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    const eng::RoutineHandle tables =
        CoDelegator::Instance().Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    co_await eng::WaitRoutine(tables);
    InitLogic();
}

// One manager's start: logged, recorded, and contained, so a manager that throws leaves the
// others to start and the loading gate still opens.
template <typename F>
void Launch::Init(int number, const char* name, F&& init) {
    eng::Log::Info("InitLogic {}: {}", number, name);
    m_initOrder.emplace_back(name);
    eng::Guard::Run(std::string("init ") + name, std::forward<F>(init));
}

void Launch::InitLogic() {
    SaveSchema::Upgrade();
    Init(1, "LanguageMgr.Init", [] { LanguageMgr::Instance().Init(); });
    Init(2, "SettingsMgr.Init", [] { SettingsMgr::Instance().Init(); });
    Init(3, "ObjectPool.Init", [] { ObjectPool::Instance().Init(); });
    Init(4, "TimeMgr.Init", [] { TimeMgr::Instance().Init(); });
    Init(5, "BattleMgr.Init", [] { BattleMgr::Instance().Init(); });
    Init(6, "GradeMgr.Init", [] { GradeMgr::Instance().Init(); });
    Init(7, "CurrencyMgr.Init",
         [] { CurrencyMgr::Instance().Init(FactoryMgr::StoredFactoryID()); });
    Init(8, "BoostMgr.Init", [] { BoostMgr::Instance().Init(); });
    Init(9, "SpinMgr.Init", [] { SpinMgr::Instance().Init(); });
    Init(10, "OfflineMgr.Init", [] { OfflineMgr::Instance().Init(); });
    Init(11, "ResearchMgr.Init", [] { ResearchMgr::Instance().Init(); });
    Init(12, "MissionMgr.Init", [] { MissionMgr::Instance().Init(); });
    Init(13, "TutorialMgr.Init", [] { TutorialMgr::Instance().Init(); });
    Init(14, "FactoryMgr.Init", [] { FactoryMgr::Instance().Init(); });
    Init(15, "RateMgr.Init", [] { RateMgr::Instance().Init(); });
    Init(16, "NoAdsMgr.Init", [] { NoAdsMgr::Instance().Init(); });
    Init(17, "MyAdManager.Init", [] { MyAdManager::Instance().Init(); });
    Init(18, "MyIAPManager.InitData", [] { MyIAPManager::Instance().InitData(); });
    Init(19, "ShopMgr.Init", [] { ShopMgr::Instance().Init(); });
    Init(20, "DoubleRVMgr.Init", [] { DoubleRVMgr::Instance().Init(); });
    Init(21, "InitView", [this] { InitView(); });
    // The day found at start-up has now been seen by everything that resets daily counts.
    TimeMgr::Instance().CloseStartupDay();
    isInit = true;  // 22
    eng::Log::Info("InitLogic done");
}

void Launch::InitView() {
    SampleView::CameraViewMgr::Instance().Init();
    SampleView::FactoryViewMgr::Instance().Init();
}

// Each step is contained on its own: one that throws is logged as "step <name>" and the rest
// of the frame, and the next frames, run.
void Launch::Update(float dt) {
    // Windows step in every state (the tips and animations run while loading), on real time.
    eng::Guard::Run("step WindowMgr.Update", [] {
        WindowMgr::Instance().Update(
            static_cast<float>(eng::Engine::Get().Time().unscaledDeltaTime));
    });
    eng::Guard::Run("step TimeMgr.Update", [dt] { TimeMgr::Instance().Update(dt); });
    // The loading window's own step: the gate between loading and play.
    eng::Guard::Run("step LoadingGate.Update",
                    [this, dt] { LoadingGate::Instance().Update(dt, isInit); });
    // Until the first Main only the clock ticks.
    if (BattleMgr::Instance().state != BattleState::Game) return;
    eng::Guard::Run("step CurrencyMgr.Update", [dt] { CurrencyMgr::Instance().Update(dt); });
    eng::Guard::Run("step FactoryMgr.Update", [dt] { FactoryMgr::Instance().Update(dt); });
    eng::Guard::Run("step BoostMgr.Update", [dt] { BoostMgr::Instance().Update(dt); });
    eng::Guard::Run("step ResearchMgr.m_Update", [dt] { ResearchMgr::Instance().m_Update(dt); });
    eng::Guard::Run("step FactoryViewMgr.Update",
                    [dt] { SampleView::FactoryViewMgr::Instance().Update(dt); });
    eng::Guard::Run("step CameraViewMgr.Update",
                    [dt] { SampleView::CameraViewMgr::Instance().Update(dt); });
}

// The pause and the save are contained apart, so a failing pause still saves.
void Launch::OnApplicationFocus(bool hasFocus) {
    eng::Guard::Run("step OfflineMgr.OnPause",
                    [hasFocus] { Seam<IOfflineSeam>::Get().OnPause(!hasFocus); });
    if (hasFocus)
        eng::Guard::Run("step Send FocusOn", [] { Send::SendMsg(SendType::FocusOn); });
    else
        eng::Guard::Run("step Send SaveGame", [] { Send::SendMsg(SendType::SaveGame); });
}

void Launch::OnApplicationQuit() {
    eng::Guard::Run("step OfflineMgr.OnPause", [] { Seam<IOfflineSeam>::Get().OnPause(true); });
    eng::Guard::Run("step Send SaveGame", [] { Send::SendMsg(SendType::SaveGame); });
}
