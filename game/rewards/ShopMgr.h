#pragma once
// Shop items by kind, in table order, and the item in use.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SendValue.h"
#include "core/Singleton.h"
#include "core/SubscriptionSet.h"
#include "refdata/ItemType.h"
#include "rewards/ShopItemInfo.h"

class ShopMgr : public Singleton<ShopMgr> {
  public:
    inline static const std::string USE_ITEM_KEY = "UseItemID";

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void InitList();

    // The items of a kind; an empty list when there are none.
    const std::vector<ShopItemInfo*>& GetTypeList(ItemType type) const;
    ShopItemInfo* GetItemInfo(int itemId) const;
    int UseItemId() const { return m_useItemId; }
    void SetUseItemId(int id);
    // Logged once per item: task-unlocked items cannot unlock here.
    void ReportNoTasks(int itemId);

    std::map<ItemType, std::vector<ShopItemInfo*>> itemInfoDic;

  private:
    void OnTaskComplete(const Payload& p);
    void OnTryUnLockItem(const Payload& p);

    std::vector<std::unique_ptr<ShopItemInfo>> m_items;
    std::vector<ShopItemInfo*> m_empty;
    std::set<int> m_reportedNoTasks;
    int m_useItemId = 0;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
