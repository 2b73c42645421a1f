#pragma once
// The base of every concrete window: a static accessor to the one window of class T. T
// names itself with `static constexpr const char* kName = "T";`. Base is BaseWindow or a
// window base that shares a block between windows (UpgradeWindow).
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

template <typename T, typename Base = BaseWindow>
class BaseWindowWrapper : public Base {
  public:
    // The window of class T, created hidden on first use; nullptr when its template is
    // missing. Looked up each time (cheap), so a fresh test world never sees a stale one.
    static T* Instance() { return dynamic_cast<T*>(WindowMgr::Instance().GetWindow(T::kName)); }
};
