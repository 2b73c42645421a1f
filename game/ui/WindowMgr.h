#pragma once
// Owns every window: makes each from its template ("ui/Win_<Name>") on first use, keeps it
// for the run, shows and hides it by class name, places it on the canvas of its type, plays
// its animations on real time, dims the screen behind it with a pooled mask and keeps
// windows of one group apart.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/ObjectHandle.h"
#include "ui/MaskItemView.h"

namespace eng {
class GameObject;
}
class BaseWindow;

class WindowMgr : public Singleton<WindowMgr> {
  public:
    struct Entry {
        BaseWindow* window = nullptr;  // nullptr: the template failed
        eng::ObjectHandle object;      // reads null once the window's object is destroyed
    };
    std::map<std::string, Entry> allList;
    std::vector<std::string> openList;  // in opening order
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

    void Init() {}
    // Forgets every window and mask (the objects stay).
    void Clear();

    template <typename T>
    void OpenWindow() {
        OpenWindow(T::kName);
    }
    template <typename T>
    void CloseWindow() {
        CloseWindow(T::kName);
    }
    void OpenWindow(const std::string& winName);
    void CloseWindow(const std::string& winName);
    void CloseGroupWindow(int group);
    // The window, created hidden on first use; nullptr when its template is missing.
    BaseWindow* GetWindow(const std::string& name);
    // An existing window only (no creation), for queries.
    BaseWindow* FindWindow(const std::string& name) const;
    bool IsOpen(const std::string& name) const;
    MaskItemView* GetMaskView(eng::GameObject* window, const glm::vec4& color, float fade,
                              float duration);

    // Every open window's per-frame step (real seconds).
    void Update(float unscaledDt);

  private:
    BaseWindow* InstantiateWin(const std::string& name);
};
