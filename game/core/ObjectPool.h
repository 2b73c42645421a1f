/*
 * Callers pair Get() with Recycle(): the first takes an idle object or builds one and activates
 * it, the second deactivates it and queues it. The Get() overloads differ in whether a load path
 * is given and whether the pool root becomes the parent. Get() returns null when the template
 * cannot be loaded.
 */
#pragma once
// Scene objects made from templates, handed out and taken back for reuse.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/scene/Template.h"

class ObjectPool : public Singleton<ObjectPool> {
  public:
    void Init();
    void Clear();

    eng::GameObject* Get(const std::string& item, eng::GameObject* parentTrans, bool isResetPos);
    eng::GameObject* Get(const std::string& item, bool isResetPos);
    eng::GameObject* Get(const std::string& path, const std::string& item,
                         eng::GameObject* parentTrans, bool isResetPos);
    eng::GameObject* Get(const std::string& path, const std::string& item, bool isResetPos);
    eng::GameObject* Recycle(eng::GameObject* o, bool isResetParent);

    eng::GameObject* PoolTrans() { return GetTrans(); }
    eng::GameObject* GetTrans();
    // poolKey is the full object name with "(Clone)", not the bare item. Destroyed objects still
    // in the queue are counted.
    size_t IdleCount(const std::string& poolKey) const;
    size_t TemplateCount() const { return GODic.size(); }

  private:
    eng::GameObject* GetGO(const std::string* path, const std::string& item,
                           eng::GameObject* parentTrans, bool isResetPos);

    // An idle object destroyed elsewhere reads null and is skipped, not reused.
    std::map<std::string, std::deque<eng::ObjectHandle>> poolDic;
    // Templates by bare item name; the shared pointers keep them loaded until Clear().
    std::map<std::string, std::shared_ptr<eng::Template>> GODic;
    eng::ObjectHandle poolTrans;
};
