/*
 * Builds one entry per shop table row, groups the entries by kind and answers the unlock and
 * task-complete messages. Init reads the item in use, then builds the list, then subscribes. The
 * list needs the stored id first, since each entry works out its own state from UseItemId while
 * being constructed.
 */
#include "rewards/ShopMgr.h"

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "refdata/RefShop.h"

void ShopMgr::Init() {
    m_useItemId = LocalSave::GetInt(USE_ITEM_KEY, 0);
    InitList();
    InitMsg();
}

void ShopMgr::InitMsg() {
    m_msgs.Add<&ShopMgr::OnTaskComplete>(SendType::TaskComplete, this);
    m_msgs.Add<&ShopMgr::OnTryUnLockItem>(SendType::TryUnLockItem, this);
}

void ShopMgr::ClearMsg() {
    m_msgs.Clear();
}

void ShopMgr::InitList() {
    itemInfoDic.clear();
    m_items.clear();
    for (auto& [key, row] : RefShop::cacheMap()) {
        // Entries are held through unique_ptr, so the pointers in itemInfoDic stay good while
        // m_items grows. Calling InitList again ends every pointer handed out before.
        m_items.push_back(std::make_unique<ShopItemInfo>(*row));
        itemInfoDic[row->ItemType].push_back(m_items.back().get());
    }
}

const std::vector<ShopItemInfo*>& ShopMgr::GetTypeList(ItemType type) const {
    auto it = itemInfoDic.find(type);
    return it == itemInfoDic.end() ? m_empty : it->second;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) const {
    for (auto& i : m_items)
        if (i->refShop.ItemId == itemId) return i.get();
    return nullptr;
}

void ShopMgr::SetUseItemId(int id) {
    // The new id must be set before the refresh, because Refresh compares each item against it.
    m_useItemId = id;
    LocalSave::SetInt(USE_ITEM_KEY, id);
    for (auto& i : m_items)
        i->Refresh();
    Send::SendMsg(SendType::UseItemChange, {SendValue(id)});
}

void ShopMgr::ReportNoTasks(int itemId) {
    if (!m_reportedNoTasks.insert(itemId).second) return;
    eng::Log::Warning("Shop item {} unlocks by a task, and this game has no tasks: it stays locked",
                      itemId);
}

void ShopMgr::OnTryUnLockItem(const Payload& p) {
    const int id = p.empty() ? 0 : p[0].AsInt();
    ShopItemInfo* info = GetItemInfo(id);
    if (!info) {
        eng::Log::Error("iteminfo is null:{}", id);
        return;
    }
    if (!info->CanUnLock()) {
        eng::Log::Error("Condition is Fail:{}", id);
        return;
    }
    info->UnLock();
}

void ShopMgr::OnTaskComplete(const Payload& p) {
    const int taskId = p.empty() ? 0 : p[0].AsInt();
    // Task items are unlocked directly, as CanUnLock refuses them.
    for (auto& i : m_items)
        if (i->refShop.UnLockType == UnLockType::Task && i->refShop.Param == taskId) i->UnLock();
}
