/*
 * Simulates a store whose mode decides the outcome of a purchase. Grant and Fail answer within the
 * call; Pend queues the product and saves its id. CompletePending settles the queue, and
 * ResumePending restores saved ids in a later run with a fresh callback, since callbacks cannot be
 * saved.
 */
#include "services/LocalPurchaseStore.h"

#include <algorithm>

#include "core/LocalSave.h"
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
            StorePending();  // a quit before it settles keeps it
            if (done) done(productId, PurchaseResult::Pending);
            return;
    }
}

void LocalPurchaseStore::CompletePending(bool success) {
    // Done actions may start new purchases; settle only what was pending now.
    auto pending = std::move(m_pending);
    // A moved-from vector has no guaranteed content, so it is emptied before the saved list is
    // rewritten from it.
    m_pending.clear();
    StorePending();
    for (auto& [id, done] : pending) {
        eng::Log::Info("Local store: pending {} {}", id, success ? "bought" : "failed");
        if (done) done(id, success ? PurchaseResult::Success : PurchaseResult::Failed);
    }
}

void LocalPurchaseStore::ResumePending(Done done) {
    const std::string text = LocalSave::GetString(PENDING_KEY, "");
    size_t start = 0;
    while (start < text.size()) {
        // The last id has no comma after it, so the end is capped at the text length. For
        // "gem,noads" the ends are 3 and 9, and start then becomes 10, which stops the loop.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string id = text.substr(start, end - start);
        start = end + 1;
        if (id.empty()) continue;
        bool known = false;
        for (const auto& [p, d] : m_pending)
            known = known || p == id;
        // Skips ids already queued, so resuming twice does not add them again.
        if (known) continue;
        eng::Log::Info("Local store: {} still pending from an earlier run", id);
        m_pending.emplace_back(id, done);
        if (done) done(id, PurchaseResult::Pending);
    }
}

void LocalPurchaseStore::StorePending() const {
    std::string text;
    for (const auto& [id, d] : m_pending)
        text += (text.empty() ? "" : ",") + id;
    LocalSave::SetString(PENDING_KEY, text);
}
