#include "economy/FlyCoinFlight.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/base/Log.h"

FlyCoinFlight::FlyCoinFlight(const FlyCoinRequest& request, Credit credit)
    : m_request(request), m_credit(std::move(credit)), m_shares(std::max(1, request.count)) {}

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
    const int share = m_landed++;
    if (!m_credit) {
        eng::Log::Error("FlyCoinFlight: no wallet, share {} of {} is dropped", share + 1, m_shares);
        return;
    }
    m_credit(ShareOf(m_request.amount, m_shares, share));
}

void FlyCoinFlight::Settle() {
    while (!Done())
        Land();
}
