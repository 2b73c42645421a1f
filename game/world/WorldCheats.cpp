#include "world/WorldCheats.h"

#include "core/TimeMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "world/CrowdDebugView.h"
#include "world/FactoryViewMgr.h"
#include "world/ReceptionArea.h"

bool WorldCheats::SpawnCoupleNow() {
    ReceptionArea* r = SampleView::FactoryViewMgr::Instance().GetReceptionArea();
    if (!r || !r->logic() || r->State != ItemState::InUse) return false;
    r->logic()->GetCouple(false);
    eng::Log::Info("developer console: a couple now");
    return true;
}

int WorldCheats::FinishAllCountdowns() {
    FactoryInfo* shop = FactoryMgr::Instance().GetCurrentFactory();
    if (!shop) return 0;
    int n = 0;
    auto finish = [&n](BaseAreaInfo& a) {
        if (a.State != RoomState::WaitCutDownUnlock && a.State != RoomState::WaitCutDownUpgrade)
            return;
        a.SetUnlockTime(TimeMgr::Instance().GetTimeStamp(true) - a.GetUnlockTime());
        a.CheckUnlockTimeProgress();
        ++n;
    };
    // The shop goes through the same lambda as its areas, so its own countdown is finished and
    // counted too.
    finish(*shop);
    shop->ForEachArea(finish);
    eng::Log::Info("developer console: {} countdowns finished", n);
    return n;
}

void WorldCheats::UnlockEveryArea() {
    eng::Log::Info("developer console: every area unlocked");
    FactoryMgr::Instance().UnlockAll();
}

void WorldCheats::Update() {
    // m_shown holds last frame's setting, so switching off still gets one Refresh with false,
    // which a plain check of crowdDebug would skip.
    if (!crowdDebug && !m_shown) return;
    ReceptionArea* r = SampleView::FactoryViewMgr::Instance().GetReceptionArea();
    if (r && r->logic()) CrowdDebugView::Refresh(*r->logic(), crowdDebug);
    m_shown = crowdDebug;
}
