#include "economy/FlyCoinFlight.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "economy/CurrencyInfo.h"
#include "economy/CurrencyMgr.h"
#include "engine/base/Log.h"

FlyCoinFlight::FlyCoinFlight(const FlyCoinRequest& request)
    : m_request(request), m_shares(std::max(1, request.count)) {
    // The purse is the one current when the reward is sent: a shop change while the icons fly
    // must not pay the next shop.
    if (CurrencyMgr::HasInstance())
        if (CurrencyInfo* purse = CurrencyMgr::Instance().CurInfo()) m_worldID = purse->worldID;
}

FlyCoinFlight::~FlyCoinFlight() {
    // A destructor must not throw: a failing credit is logged, the rest is lost with it.
    try {
        Settle();
    } catch (const std::exception& e) {
        eng::Log::Error("FlyCoinFlight: settling failed: {}", e.what());
    }
}

double FlyCoinFlight::ShareOf(double amount, int shares, int i) {
    if (shares <= 0 || !std::isfinite(amount)) return 0.0;
    // Rounded as the wallet rounds (half to even), so the total is what the purse would keep.
    const auto total = [&](int n) {
        return std::nearbyint(amount * static_cast<double>(n) / static_cast<double>(shares));
    };
    return total(i + 1) - total(i);
}

void FlyCoinFlight::Land() {
    if (Done()) return;
    Credit(m_landed++);
}

void FlyCoinFlight::Settle() {
    while (!Done())
        Land();
}

void FlyCoinFlight::Credit(int share) {
    // A flight outliving the world (torn down with the last icon) has no wallet to pay into.
    if (!CurrencyMgr::HasInstance()) {
        eng::Log::Error("FlyCoinFlight: no wallet, share {} of {} is dropped", share + 1, m_shares);
        return;
    }
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    CurrencyInfo* purse = m_worldID ? wallet.GetInfo(m_worldID) : wallet.CurInfo();
    if (!purse) purse = wallet.CurInfo();
    switch (m_request.type) {
        case CurrencyType::Cash:
            if (m_request.amount > 0 && purse)
                purse->AddCoin(ShareOf(m_request.amount, m_shares, share), m_request.force);
            break;
        case CurrencyType::Diamond:
            if (m_request.amount > 0) wallet.AddDiamond(ShareOf(m_request.amount, m_shares, share));
            break;
        case CurrencyType::Star:
            // A star per icon, whatever the amount; a request with no icon gives none.
            if (m_request.count > 0 && purse) purse->AddStar(1);
            break;
    }
}
