#pragma once
// The window manager, as the core and the models call it (game states, rate prompt, offline
// offer, flying icons).
#include <memory>
#include <string>

namespace eng {
class GameObject;
}

class IWindowSeam {
  public:
    virtual ~IWindowSeam() = default;
    // Closes every window of one group (one group per GameState value).
    virtual void CloseGroupWindow(int group) = 0;
    // Opens a window by its class name.
    virtual void OpenWindow(const std::string& className) = 0;
    // Root of the normal interface layer (parent of the flying icons); nullptr when none.
    virtual eng::GameObject* NormalLayer() = 0;

    static std::unique_ptr<IWindowSeam> MakeNull();
};
