#pragma once
// What the purchase side needs from an in-app store.
#include <functional>
#include <string>

enum class PurchaseResult { Success, Failed, Pending };

class PurchaseStore {
  public:
    using Done = std::function<void(const std::string& productId, PurchaseResult result)>;

    virtual ~PurchaseStore() = default;
    virtual bool IsReady() const = 0;
    // The store's price text, or empty when it has none (the product's own text is shown).
    virtual std::string PriceText(const std::string& productId) const = 0;
    // done may run at once or later; Pending may be followed by Success or Failed.
    virtual void Purchase(const std::string& productId, Done done) = 0;
    // Purchases an earlier run left pending are kept by the store; done now receives them
    // (and their Success or Failed when they settle).
    virtual void ResumePending(Done done) = 0;
};
