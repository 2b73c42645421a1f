#pragma once
// Store products, purchases through the store and what a purchase grants.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/IAPData.h"
#include "services/PurchaseStore.h"

class MyIAPManager : public Singleton<MyIAPManager> {
  public:
    inline static const char* kPrefix = "mirelune";

    void InitData();
    const std::vector<IAPData>& GetIAPList() const { return IAPList; }
    const IAPData* Find(const std::string& productID) const;
    // The store's price text, or the product's own.
    std::string PriceText(const IAPData& data) const;
    void Purchase(const std::string& productID);
    // Kept for the store's connection; a local store has nothing to connect or restore.
    void RestorePurchase() {}
    void Init() {}
    void CheckInit() {}
    void CheckIAPInit() {}

    std::vector<IAPData> IAPList;

  private:
    void OnStoreResult(const std::string& productID, PurchaseResult result);
    static void Grant(const IAPData& data);
};
