/*
 * Builds T on the first Instance() call and registers a deleter with eng::SingletonRegistry; after
 * that deleter runs, the next call builds a fresh T.
 */
#pragma once
// Process-wide managers. Created on first use; registered so tests can rebuild the world.
#include <memory>
#include <typeinfo>

#include "engine/base/SingletonRegistry.h"

class ISingleton {
  public:
    virtual ~ISingleton() = default;
};

template <typename T>
class Singleton : public ISingleton {
  public:
    static T& Instance() {
        if (!_instance) {
            _instance = new T();
            eng::SingletonRegistry::Add(typeid(T).name(), [] {
                // Cleared before the delete, so HasInstance() is already false while T's
                // destructor runs.
                T* p = _instance;
                _instance = nullptr;
                delete p;
            });
        }
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

  protected:
    Singleton() = default;

  private:
    static inline T* _instance = nullptr;
};
