#include "missions/MissionInfo.h"

#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/Util.h"
#include "missions/IMissionTargetSeam.h"
#include "missions/MissionGroup.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "refdata/CurrencyType.h"
#include "services/MyAdManager.h"

MissionInfo::MissionInfo(MissionData* data, MissionGroup* owner)
    : MissionIndex(data->MissionId), FactoryID(data->FactoryID), missionData(data), group(owner) {
    // A collected mission must keep its state; the others become Doing in memory only, since this
    // can be set again on each start.
    if (data->GetMissionState() != MissionState::Complete)
        data->SetMissionState(MissionState::Doing, false);
    // No tip while loading, so missions that are already ready do not announce themselves here.
    RefreshData(false);
}

void MissionInfo::RefreshData(bool hasShowTip) {
    TargetValue = missionData->Condition;
    Reward = missionData->RewardValue;
    MissionType = missionData->MissionType;
    // Read last recorded text, with missing or unreadable progress counting as 0.
    CurValue = MissionMgr::ReadProgress(missionData->ProgressKey());
    if (hasShowTip) TrySendTip();
}

void MissionInfo::TrySendTip() {
    // One tip per object: the flag is not saved, so a mission still uncollected after a restart
    // can announce itself again.
    if (hasSendTip || !CanComplete() || IsComplete()) return;
    hasSendTip = true;
    Send::SendMsg(SendType::ShowTopMissionTip, {SendValue(GetDesc()), SendValue(TargetValue)});
}

// The caller must have written the new progress to the save first, or the old number is read back.
void MissionInfo::AddValue(double /*value*/) {
    // Progress is always the recorded value, whatever was reported.
    RefreshData(false);
    TrySendTip();
}

void MissionInfo::CompleteMission(const glm::vec3& position) {
    if (!CanComplete()) return;
    missionData->SetMissionState(MissionState::Complete, true);
    switch (missionData->RewardType) {
        case RewardType::Coin:
            Send::SendMsg(SendType::ShowFlyCoin,
                          {SendValue(CurrencyType::Cash), SendValue(position), SendValue(10),
                           SendValue(Reward), SendValue(false)});
            break;
        case RewardType::Diamond:
            Send::SendMsg(SendType::ShowFlyCoin,
                          {SendValue(CurrencyType::Diamond), SendValue(position),
                           SendValue(static_cast<int>(Reward)), SendValue(Reward)});
            break;
        case RewardType::Item:
            break;
    }
    MissionMgr::Instance().RefreshMissionTip();
    Send::SendMsg(SendType::MissionComplete, {SendValue(MissionIndex)});
    // The guide collects its first mission: no advert in the middle of it.
    if (!TutorialMgr::Instance().InBaseTutorial())
        MyAdManager::Instance().ShowInterstitialAD(nullptr);
}

void MissionInfo::GotoTarget() const {
    auto& seams = Seam<IMissionTargetSeam>::Get();
    const int target = missionData->TargetID;
    // Upgrade and rank missions tap the room, while customer missions only move the camera. The
    // target id matters for photo floors alone.
    switch (MissionType) {
        case MissionType::ReceptionAddProfit:
        case MissionType::ReceptionSpeed:
        case MissionType::ReceptionAdvertising:
        case MissionType::ReceptionRank:
            seams.ShowArea(AreaType::Reception, 0, true);
            break;
        case MissionType::FloorAddProfit:
        case MissionType::FloorSpeed:
        case MissionType::UnlockFloor:
        case MissionType::FloorRank:
            seams.ShowArea(AreaType::PhotoStudio, target, true);
            break;
        case MissionType::FloorCustomer:
            seams.ShowArea(AreaType::PhotoStudio, target, false);
            break;
        case MissionType::RestRank:
            seams.ShowArea(AreaType::RestRoom, 0, true);
            break;
        case MissionType::MakeupAddProfit:
        case MissionType::MakeupSpeed:
        case MissionType::MakeupRank:
            seams.ShowArea(AreaType::MakeUpRoom, 0, true);
            break;
        case MissionType::MakeupCustomer:
            seams.ShowArea(AreaType::MakeUpRoom, 0, false);
            break;
        case MissionType::DiningAddProfit:
        case MissionType::DiningSpeed:
        case MissionType::DiningDessert:
        case MissionType::DiningRank:
            seams.ShowArea(AreaType::DiningRoom, 0, true);
            break;
        case MissionType::DiningCustomer:
            seams.ShowArea(AreaType::DiningRoom, 0, false);
            break;
        case MissionType::VaultRank:
            seams.ShowArea(AreaType::Vault, 0, true);
            break;
        default:
            break;  // no place in the world to show
    }
}
