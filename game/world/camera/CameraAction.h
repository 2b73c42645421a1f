#pragma once
// A callback the camera holds until later (the pending dismiss of an in-world panel). Two are
// the same when they have the same owner key, so handing the camera the callback it already
// holds does not fire it.
#include <functional>
#include <utility>

struct CameraAction {
    CameraAction() = default;
    CameraAction(const void* owner, std::function<void()> f) : key(owner), fn(std::move(f)) {}

    explicit operator bool() const { return static_cast<bool>(fn); }
    bool SameAs(const CameraAction& o) const { return fn && o.fn && key == o.key; }
    void operator()() const {
        if (fn) fn();
    }

    const void* key = nullptr;
    std::function<void()> fn;
};
