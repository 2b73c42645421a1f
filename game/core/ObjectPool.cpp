/*
 * Hands out scene objects by item name, reusing an idle one when it can and otherwise
 * instantiating a cached template. An object is named when it leaves, and Recycle() files it under
 * its current name, so that name joins the two halves. Idle objects are held by handle, which lets
 * the pool pass over those destroyed in the meantime.
 */
#include "core/ObjectPool.h"

#include "core/LocalAssetMgr.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

void ObjectPool::Init() {
    poolTrans = eng::Engine::Get().GetScene().CreateObject("Pool")->handle();
}

// Forgets the idle objects and templates but destroys no scene object itself; the pool root is
// kept.
void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
}

eng::GameObject* ObjectPool::GetTrans() {
    // The root is made on demand, so calling Init() beforehand is optional.
    if (!poolTrans) Init();
    return poolTrans.Get();
}

eng::GameObject* ObjectPool::Get(const std::string& item, eng::GameObject* parent, bool reset) {
    return GetGO(nullptr, item, parent, reset);
}
eng::GameObject* ObjectPool::Get(const std::string& item, bool reset) {
    return GetGO(nullptr, item, GetTrans(), reset);
}
eng::GameObject* ObjectPool::Get(const std::string& path, const std::string& item,
                                 eng::GameObject* parent, bool reset) {
    return GetGO(&path, item, parent, reset);
}
eng::GameObject* ObjectPool::Get(const std::string& path, const std::string& item, bool reset) {
    return GetGO(&path, item, GetTrans(), reset);
}

eng::GameObject* ObjectPool::GetGO(const std::string* path, const std::string& item,
                                   eng::GameObject* parent, bool isResetPos) {
    const std::string key = item + "(Clone)";
    eng::GameObject* obj = nullptr;
    auto& idle = poolDic[key];
    // Handles that read null are dropped from the front until a live object turns up or the queue
    // is empty.
    while (!idle.empty() && !obj) {
        obj = idle.front().Get();
        idle.pop_front();
    }
    auto& scene = eng::Engine::Get().GetScene();
    if (obj) {
        obj->SetParent(parent, true);
    } else {
        // The cache key is the item without its path, so item names have to be unique across
        // paths.
        auto it = GODic.find(item);
        std::shared_ptr<eng::Template> tpl = it != GODic.end() ? it->second : nullptr;
        if (!tpl) {
            const std::string load = path ? *path + "/" + item : item;
            tpl = LocalAssetMgr::Instance().Load_Prefab(load);
            if (!tpl) return nullptr;  // logged by the loader; tried again next time
            GODic[item] = tpl;
        }
        obj = tpl->Instantiate(scene, parent);
    }
    // The name has to equal the pool key, such as "Coin(Clone)" for "Coin", or Recycle() would
    // file the object where Get() does not look.
    obj->SetName(key);
    if (isResetPos) {
        obj->SetLocalPosition(glm::vec3(0.0f));
        obj->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    obj->SetActive(true);
    return obj;
}

// Call this once for each Get(), since every call adds a queue entry, and do not rename the object
// in between.
eng::GameObject* ObjectPool::Recycle(eng::GameObject* o, bool isResetParent) {
    if (!o) return nullptr;
    poolDic[o->name()].push_back(o->handle());
    if (isResetParent) o->SetParent(GetTrans(), true);
    o->SetActive(false);
    return o;
}

size_t ObjectPool::IdleCount(const std::string& poolKey) const {
    auto it = poolDic.find(poolKey);
    return it == poolDic.end() ? 0 : it->second.size();
}
