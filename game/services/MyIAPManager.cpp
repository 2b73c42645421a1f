#include "services/MyIAPManager.h"

#include <glm/vec3.hpp>

#include "core/Seam.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "refdata/CurrencyType.h"
#include "services/IAPRewardType.h"
#include "services/IAdPassSeam.h"
#include "services/Services.h"

void MyIAPManager::InitData() {
    const std::string p = kPrefix;
    using PT = ProductType;
    // Assignment replaces the whole table, so a repeated call makes no duplicates. It must be
    // complete before ResumePending, whose callback may run at once and look its product up here.
    IAPList = {
        {p + "iap1", PT::Consumable, 1.99f, "$1.99", "Diamond", 200, "diamond_13"},
        {p + "iap2", PT::Consumable, 4.99f, "$4.99", "Diamond", 550, "diamond_14"},
        {p + "iap3", PT::Consumable, 9.99f, "$9.99 ", "Diamond", 1200, "diamond_15"},
        {p + "iap4", PT::Consumable, 19.99f, "$19.99", "Diamond", 2500, "diamond_16"},
        {p + "iap5", PT::Consumable, 49.99f, "$49.99 ", "Diamond", 6000, "diamond_17"},
        {p + "iap6", PT::Consumable, 99.99f, "$99.99 ", "Diamond", 13000, "diamond_18"},
        {p + "noads7", PT::NonConsumable, 4.99f, "$4.99", "NoAds7", 1, "ads06"},
        {p + "removeadsplus", PT::NonConsumable, 9.99f, "$9.99", "NoAdsPlus", 1, "ads06"},
    };
    if (Services::Instance().Store().IsReady()) Send::SendMsg(SendType::RefreshPurchView);
    // A purchase left pending when the game last closed still settles into this run.
    Services::Instance().Store().ResumePending([](const std::string& id, PurchaseResult r) {
        MyIAPManager::Instance().OnStoreResult(id, r);
    });
}

// The pointer aims into IAPList and holds only until that list next changes; null means an unknown
// id.
const IAPData* MyIAPManager::Find(const std::string& productID) const {
    for (auto& d : IAPList)
        if (d.id == productID) return &d;
    return nullptr;
}

std::string MyIAPManager::PriceText(const IAPData& data) const {
    std::string text = Services::Instance().Store().PriceText(data.id);
    return text.empty() ? data.desc : text;
}

void MyIAPManager::Purchase(const std::string& productID) {
    if (!Find(productID)) {
        eng::Log::Warning("Purchase: no product {}", productID);
        return;
    }
    Services::Instance().Store().Purchase(productID, [](const std::string& id, PurchaseResult r) {
        MyIAPManager::Instance().OnStoreResult(id, r);
    });
}

void MyIAPManager::OnStoreResult(const std::string& productID, PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Success:
            // Granted before the message goes out, so its receivers find the reward already in
            // place.
            if (const IAPData* d = Find(productID)) Grant(*d);
            Send::SendMsg(SendType::PurchaseSuccess, {SendValue(productID)});
            break;
        case PurchaseResult::Failed:
            Send::SendMsg(SendType::PurchaseFail, {SendValue(productID)});
            break;
        case PurchaseResult::Pending:
            // Nothing is granted yet; the same callback can later bring Success or Failed.
            Send::SendMsg(SendType::PurchasePending);
            break;
    }
}

void MyIAPManager::Grant(const IAPData& data) {
    eng::Log::Info("Purchase {}: {} x{}", data.id, data.rewardType, data.rewardNum);
    switch (ParseIAPRewardType(data.rewardType).value_or(IAPRewardType::None)) {
        case IAPRewardType::NoAds7:
            Seam<IAdPassSeam>::Get().RemoveADLimit(7);
            break;
        case IAPRewardType::NoAdsPlus:
            Seam<IAdPassSeam>::Get().RemoveADPlus();
            break;
        case IAPRewardType::Diamond:
            // A reward with no icon: the wallet's payer credits it at once.
            Send::SendMsg(SendType::ShowFlyCoin,
                          {SendValue(CurrencyType::Diamond), SendValue(glm::vec3(0.0f)),
                           SendValue(0), SendValue(static_cast<double>(data.rewardNum))});
            break;
        case IAPRewardType::None:
            break;
    }
}
