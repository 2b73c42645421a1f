#pragma once
// A store on the device: grants at once, or by its mode fails or leaves the purchase pending
// until CompletePending settles it.
#include <string>
#include <utility>
#include <vector>

#include "services/PurchaseStore.h"
#include "services/ServiceSettings.h"

class LocalPurchaseStore : public PurchaseStore {
  public:
    explicit LocalPurchaseStore(LocalStoreMode mode = LocalStoreMode::Grant) : m_mode(mode) {}

    bool IsReady() const override { return true; }
    std::string PriceText(const std::string&) const override { return {}; }
    void Purchase(const std::string& productId, Done done) override;
    void ResumePending(Done done) override;
    // Pending product ids, comma-separated, until they settle.
    inline static const std::string PENDING_KEY = "LocalStorePending";

    LocalStoreMode Mode() const { return m_mode; }
    void SetMode(LocalStoreMode mode) { m_mode = mode; }
    size_t PendingCount() const { return m_pending.size(); }
    // Settles every pending purchase, oldest first.
    void CompletePending(bool success);

  private:
    void StorePending() const;

    LocalStoreMode m_mode;
    std::vector<std::pair<std::string, Done>> m_pending;
};
