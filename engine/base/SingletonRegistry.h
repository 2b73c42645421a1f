#pragma once
// Every process-wide singleton registers a destroyer here when it is created. The game never
// tears them down; tests call DestroyAll between cases to start from a fresh world.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class SingletonRegistry {
  public:
    static void Add(std::string name, std::function<void()> destroy);
    // Destroys in reverse order of creation; singletons created while destroying are kept.
    static void DestroyAll();
    static size_t Count();
};

}  // namespace eng
