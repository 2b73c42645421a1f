#include "DevCommands.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/DevConsole.h"
#include "services/MsgTips.h"
#include "ui/WorkingTipWindow.h"
#include "world/WorldCheats.h"

void RegisterDevCommands() {
    auto& console = eng::Engine::Get().System<eng::DevConsole>();
    // Forced, so a test of big purchases is not stopped by the vault's capacity.
    console.AddButton("+10K cash", [] { (void)CurrencyMgr::Instance().ForceCredit(10000); });
    console.AddButton("+1M cash", [] { (void)CurrencyMgr::Instance().ForceCredit(1000000); });
    console.AddButton("+100 diamonds", [] { CurrencyMgr::Instance().AddDiamond(100); });
    console.AddButton("unlock all", [] { FactoryMgr::Instance().UnlockAll(); });
    console.AddButton("unlock all and max", [] { FactoryMgr::Instance().UnlockAllAndMax(); });
    console.AddButton("next shop", [] {
        auto& f = FactoryMgr::Instance();
        f.ChangeFactory(f.CurFactoryID() + 1);
    });
    console.AddButton("spawn a couple", [] { WorldCheats::Instance().SpawnCoupleNow(); });
    console.AddButton("finish all countdowns",
                      [] { WorldCheats::Instance().FinishAllCountdowns(); });
    console.AddButton("unlock every area", [] { WorldCheats::Instance().UnlockEveryArea(); });
    console.AddButton("crowd debug", [] { WorldCheats::Instance().ToggleCrowdDebug(); });
    console.AddButton("tip: not much cash", [] { MsgTips::ShowNoCashTip(); });
    console.AddButton("busy builder", [] { WorkingTipWindow::SetData(true); });
    console.AddButton("reset shop", [] {
        eng::Log::Warning("developer console: resetting the current shop");
        FactoryMgr::Instance().Reset();
    });
}
