/*
 * Gives each rewarded placement its text, spelled exactly like its enumerator.
 */
#include "services/AdType.h"

std::string AdTypeName(AdType type) {
    switch (type) {
        case AdType::None:
            return "None";
        case AdType::Offline:
            return "Offline";
        case AdType::Spin:
            return "Spin";
        case AdType::TipGift:
            return "TipGift";
        case AdType::skip_unlock_time:
            return "skip_unlock_time";
        case AdType::FreeUpgrade:
            return "FreeUpgrade";
        case AdType::fly_coin:
            return "fly_coin";
        case AdType::fly_collect:
            return "fly_collect";
        case AdType::fly_boost:
            return "fly_boost";
        case AdType::CEO:
            return "CEO";
        case AdType::FreeUnlockCloth:
            return "FreeUnlockCloth";
        case AdType::VipCustomer:
            return "VipCustomer";
        case AdType::DoubleRV:
            return "DoubleRV";
        case AdType::CollectTips:
            return "CollectTips";
        case AdType::FreeCash:
            return "FreeCash";
        case AdType::MissionAllComplete:
            return "MissionAllComplete";
    }
    // Reached only by a number that has no enumerator. The values jump from 10 to 15, so a cast 12
    // comes back as "12". The switch has no default, which lets compilers that check enum switches
    // warn when a new placement lacks a case.
    return std::to_string(static_cast<int>(type));
}
