/*
 * Turns one wheel row into its payout, with coin rows priced at the income of the moment.
 */
#include "rewards/SpinInfo.h"

#include "economy/FactoryMgr.h"

double SpinInfo::GetRewardValue() const {
    switch (refSpin.RewardType) {
        case RewardType::Coin:
            return FactoryMgr::Instance().RewardPerSecondIncome() * refSpin.Value;
        case RewardType::Item:
            return 1.0;
        case RewardType::Diamond:
            return refSpin.Value;
    }
    return 0.0;
}
