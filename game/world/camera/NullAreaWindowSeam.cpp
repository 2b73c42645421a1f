/*
 * Writes one log entry for each window a tap would open, so that taps can run without a window
 * manager; MakeNull hands the object out behind the interface.
 */
#include "world/camera/NullAreaWindowSeam.h"

#include <string>

#include "economy/BaseAreaInfo.h"
#include "economy/FactoryInfo.h"
#include "refdata/EnumTraits.h"

namespace {
std::string AreaText(const BaseAreaInfo* info, AreaType type) {
    // A null info leaves just the type's name; an area with Index 2 in shop 1 adds " index 2 shop
    // 1".
    std::string s = std::string(EnumName(type));
    if (info)
        s += " index " + std::to_string(info->Index) + " shop " + std::to_string(info->FactoryID);
    return s;
}
}  // namespace

std::unique_ptr<IAreaWindowSeam> IAreaWindowSeam::MakeNull() {
    return std::make_unique<NullAreaWindowSeam>();
}

void NullAreaWindowSeam::OpenBuildWindow(BaseAreaInfo* info, AreaType type) {
    m_log.Skipped("BuildWindow for " + AreaText(info, type));
}

void NullAreaWindowSeam::OpenVaultWindow(BaseAreaInfo* info) {
    m_log.Skipped("VaultUpgradeWindow for " + AreaText(info, AreaType::Vault));
}

void NullAreaWindowSeam::OpenRoomUpgradeWindow(BaseAreaInfo* info, AreaType type) {
    m_log.Skipped("RoomUpgradeWindow for " + AreaText(info, type));
}

void NullAreaWindowSeam::OpenTipJarWindow(FactoryInfo* shop) {
    // A null shop is logged as shop 0.
    m_log.Skipped("TipJarWindow for shop " + std::to_string(shop ? shop->FactoryID : 0));
}
