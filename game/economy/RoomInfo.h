#pragma once
// A room of a shop (dining, make-up, staff lounge, vault): several per shop by index, keyed by
// its room id (shop id + index), built behind a paid unlock countdown.
#include <optional>
#include <string>

#include "core/LocalAssetMgr.h"
#include "economy/EconomyEvents.h"
#include "economy/LinedAreaInfo.h"

template <typename LineType, typename Line>
class RoomInfo : public LinedAreaInfo<LineType, Line> {
    using Base = LinedAreaInfo<LineType, Line>;

  public:
    [[nodiscard]] bool TryUnlock() override { return this->StartUnlockCountdown(); }
    void Unlock() override {
        this->UpgradeSuccess();
        if (this->IsCurrentShop()) {
            Send::SendMsg(SendType::RoomUnlock);
            LocalAssetMgr::Instance().ReleaseUnused();
            if (!m_unlockEvent.empty()) EconomyEvents::Log(m_unlockEvent, {this->FactoryID});
        }
    }

  protected:
    // lvKey and unlockTimeKey are the key stems, unlockEvent the analytics event of a first
    // build in the current shop (empty: none).
    RoomInfo(int index, AreaShop* shop, const ::RefRoom* refRoom, ::AreaType areaType,
             const std::string& lvKey, const std::string& unlockTimeKey, MissionType rankMission,
             std::string unlockEvent, std::optional<LineType> profitLine = std::nullopt,
             float baseGain = 0.0f, float productSeconds = 0.0f)
        : Base(index, shop, refRoom, areaType, profitLine, baseGain, productSeconds),
          m_rankMission(rankMission),
          m_unlockEvent(std::move(unlockEvent)) {
        RoomID = this->FactoryID + this->Index;
        const std::string id = std::to_string(RoomID);
        const std::string shopId = std::to_string(this->FactoryID);
        this->LV_KEY = BaseAreaInfo::Key(lvKey, id, shopId);
        this->UNLOCK_TIME_KEY = BaseAreaInfo::Key(unlockTimeKey, id, shopId);
    }
    MissionType RankMission() const override { return m_rankMission; }
    int AreaID() const override { return RoomID; }

    int RoomID = 0;

  private:
    MissionType m_rankMission;
    std::string m_unlockEvent;
};
