#include "services/LocalPurchaseStore.h"

#include "engine/base/Log.h"

void LocalPurchaseStore::Purchase(const std::string& productId, Done done) {
    switch (m_mode) {
        case LocalStoreMode::Grant:
            eng::Log::Info("Local store: {} bought", productId);
            if (done) done(productId, PurchaseResult::Success);
            return;
        case LocalStoreMode::Fail:
            eng::Log::Info("Local store: {} failed", productId);
            if (done) done(productId, PurchaseResult::Failed);
            return;
        case LocalStoreMode::Pend:
            eng::Log::Info("Local store: {} pending", productId);
            m_pending.emplace_back(productId, done);
            if (done) done(productId, PurchaseResult::Pending);
            return;
    }
}

void LocalPurchaseStore::CompletePending(bool success) {
    // Done actions may start new purchases; settle only what was pending now.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& [id, done] : pending) {
        eng::Log::Info("Local store: pending {} {}", id, success ? "bought" : "failed");
        if (done) done(id, success ? PurchaseResult::Success : PurchaseResult::Failed);
    }
}
