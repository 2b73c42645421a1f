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
#include "refdata/LanguageMgr.h"
#include "refdata/RefDataMgr.h"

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
    Step(4, "TimeMgr.Init", [] { TimeMgr::Instance().Init(); });
    Step(5, "BattleMgr.Init", [] { BattleMgr::Instance().Init(); });
    Step(6, "GradeMgr.Init", [] { GradeMgr::Instance().Init(); });
    // The day found at start-up has now been seen by everything that resets daily counts.
    TimeMgr::Instance().CloseStartupDay();
    isInit = true;
    eng::Log::Info("InitLogic done");
}

void Launch::Update(float dt) {
    if (GameHooks::Instance().incomePerSecond)
        TimeMgr::Instance().SetIncomeSource(GameHooks::Instance().incomePerSecond);
    TimeMgr::Instance().Update(dt);
    LoadingGate::Instance().Update(dt);
    if (BattleMgr::Instance().state != BattleState::Game) return;
    const auto steps = GameHooks::Instance().battleUpdates;
    for (auto& [name, fn] : steps)
        if (fn) fn(dt);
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
