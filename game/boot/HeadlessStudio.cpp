/*
 * Drives the game without a screen through its singletons and the host it is given, keeping no
 * state of its own. PrepareSecondStart must come before the first frame, then RunToMain steps the
 * host until play begins. OpenShop and TapWaitingFloors then act on the running game.
 */
#include "boot/HeadlessStudio.h"

#include <algorithm>

#include "core/GameStateMgr.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "missions/TutorialMgr.h"
#include "world/FactoryView.h"
#include "world/FactoryViewMgr.h"
#include "world/floors/FloorView.h"
#include "world/floors/PhotographerProxy.h"

void HeadlessStudio::PrepareSecondStart() {
    eng::RegisterEngineComponents();
    eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(BS_DEFAULT_ASSET_DIR);
    LocalSave::SetInt(TutorialMgr::GAME_COUNT_KEY, 1);
}

bool HeadlessStudio::RunToMain(eng::HeadlessHost& host, uint64_t maxFrames) {
    // The state is tested before each frame, so a game already in Main runs none.
    for (uint64_t i = 0; i < maxFrames && GameStateMgr::Instance().curState != GameState::Main; ++i)
        host.RunFrames(1);
    // Tested again because the last allowed frame may be the one that reaches Main.
    return GameStateMgr::Instance().curState == GameState::Main;
}

void HeadlessStudio::OpenShop(FactoryInfo& shop, int rank) {
    auto open = [rank](BaseAreaInfo& a, auto& lines) {
        // The rank is capped for each area: rank 10 with a MaxRank of 5 gives level 5.
        a.SetLv(std::min(rank, a.MaxRank));
        a.SetUnlockTime(0);
        a.State = RoomState::Unlock;
        for (auto& [type, line] : lines) {
            // maxLv is read only after the area has its level and CheckMax has run, as either may
            // affect the cap. Keep this order.
            line->CheckMax({}, 0);
            line->SetLv(line->maxLv);
        }
        a.RefreshData();
    };
    open(shop, shop.dataDic);
    for (auto& [k, d] : shop.dressDic)
        open(*d, d->dataDic);
    for (auto& [k, f] : shop.floorDic)
        open(*f, f->dataDic);
    // The four special rooms are optional, and a null one is skipped.
    if (shop.makeupRoomInfo) open(*shop.makeupRoomInfo, shop.makeupRoomInfo->dataDic);
    if (shop.restRoomInfo) open(*shop.restRoomInfo, shop.restRoomInfo->dataDic);
    if (shop.vaultRoomInfo) open(*shop.vaultRoomInfo, shop.vaultRoomInfo->dataDic);
    if (shop.diningRoomInfo) open(*shop.diningRoomInfo, shop.diningRoomInfo->dataDic);
    // Gains and income follow the new lines; the studio is laid out again.
    Send::SendMsg(SendType::RoomUpgrade, {AreaType::Reception});
    Send::SendMsg(SendType::WorldChange);
}

int HeadlessStudio::TapWaitingFloors(const std::function<bool(int)>& which) {
    SampleView::FactoryView* v = SampleView::FactoryViewMgr::Instance().CurrentView();
    // No view gives 0, the same answer as no waiting floor.
    if (!v) return 0;
    int n = 0;
    for (FloorView* f : v->BoundFloors())
        if (f->NeedPhoto && f->curCustomer && !f->curPhotographer && which(f->Index)) {
            f->ClickTarget(false);
            ++n;
        }
    return n;
}
