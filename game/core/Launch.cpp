#include "core/Launch.h"

#include <clocale>
#include <locale>

#include "core/BattleMgr.h"
#include "core/CoDelegator.h"
#include "core/GameHooks.h"
#include "core/GameStateMgr.h"
#include "core/GradeMgr.h"
#include "core/LoadingGate.h"
#include "core/ObjectPool.h"
#include "core/SaveSchema.h"
#include "core/Send.h"
#include "core/SettingsMgr.h"
#include "core/SoundMgr.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyBoot.h"
#include "economy/FactoryMgr.h"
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
#include "rewards/RewardsBoot.h"
#include "rewards/ShopMgr.h"
#include "rewards/SpinMgr.h"
#include "services/MyAdManager.h"
#include "services/MyIAPManager.h"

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
    CoDelegator::Instance().Coroutine(InitClient(), "InitClient");
}

eng::Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    const eng::RoutineHandle tables =
        CoDelegator::Instance().Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    co_await eng::WaitRoutine(tables);
    InitLogic();
}

void Launch::Step(int number, const std::string& name, const std::function<void()>& init) {
    eng::Log::Info("InitLogic {}: {}", number, name);
    m_initOrder.push_back(name);
    init();
}

void Launch::InitLogic() {
    SaveSchema::Upgrade();
    Step(1, "LanguageMgr.Init", [] { LanguageMgr::Instance().Init(); });
    Step(2, "SettingsMgr.Init", [] { SettingsMgr::Instance().Init(); });
    Step(3, "ObjectPool.Init", [] { ObjectPool::Instance().Init(); });
    Step(4, "TimeMgr.Init", [] {
        TimeMgr::Instance().Init();
        // Play minutes count only while the shop earns; the shops plug their income in.
        TimeMgr::Instance().SetIncomeSource([] {
            auto& income = GameHooks::Instance().incomePerSecond;
            return income ? income() : 0.0;
        });
    });
    Step(5, "BattleMgr.Init", [] { BattleMgr::Instance().Init(); });
    Step(6, "GradeMgr.Init", [] { GradeMgr::Instance().Init(); });
    // Higher layers plug their per-frame steps and queries into the core's hooks first.
    RegisterEconomyBoot();
    RegisterRewardsBoot();
    Step(7, "CurrencyMgr.Init", [] { CurrencyMgr::Instance().Init(); });
    Step(8, "BoostMgr.Init", [] { BoostMgr::Instance().Init(); });
    Step(9, "SpinMgr.Init", [] { SpinMgr::Instance().Init(); });
    Step(10, "OfflineMgr.Init", [] { OfflineMgr::Instance().Init(); });
    Step(11, "ResearchMgr.Init", [] { ResearchMgr::Instance().Init(); });
    Step(12, "MissionMgr.Init", [] { MissionMgr::Instance().Init(); });
    Step(13, "TutorialMgr.Init", [] { TutorialMgr::Instance().Init(); });
    Step(14, "FactoryMgr.Init", [] { FactoryMgr::Instance().Init(); });
    Step(15, "RateMgr.Init", [] { RateMgr::Instance().Init(); });
    Step(16, "NoAdsMgr.Init", [] { NoAdsMgr::Instance().Init(); });
    Step(17, "MyAdManager.Init", [] { MyAdManager::Instance().Init(); });
    Step(18, "MyIAPManager.InitData", [] { MyIAPManager::Instance().InitData(); });
    Step(19, "ShopMgr.Init", [] { ShopMgr::Instance().Init(); });
    Step(20, "DoubleRVMgr.Init", [] { DoubleRVMgr::Instance().Init(); });
    // 21: the camera and the world views join here with the studio view.
    // The day found at start-up has now been seen by everything that resets daily counts.
    TimeMgr::Instance().CloseStartupDay();
    isInit = true;
    eng::Log::Info("InitLogic done");
}

void Launch::Update(float dt) {
    TimeMgr::Instance().Update(dt);
    LoadingGate::Instance().Update(dt);
    if (BattleMgr::Instance().state != BattleState::Game) return;
    // By index and with a copy of each step, so a step that adds another is safe; no
    // allocation per frame for the usual capture-less steps.
    auto& steps = GameHooks::Instance().battleUpdates;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::function<void(float)> fn = steps[i].second;
        if (fn) fn(dt);
    }
}

void Launch::OnApplicationFocus(bool hasFocus) {
    auto& hooks = GameHooks::Instance();
    if (hasFocus) {
        if (hooks.offlinePause) hooks.offlinePause(false);
        Send::SendMsg(SendType::FocusOn);
    } else {
        if (hooks.offlinePause) hooks.offlinePause(true);
        Send::SendMsg(SendType::SaveGame);
    }
}

void Launch::OnApplicationQuit() {
    auto& hooks = GameHooks::Instance();
    if (hooks.offlinePause) hooks.offlinePause(true);
    Send::SendMsg(SendType::SaveGame);
}
