#pragma once
// Which template binds which child paths, filled by the game from the classes' BoundPaths
// tables (see BoundPaths.h). A plain value: the game and uicheck each fill their own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/BoundPaths.h"

namespace eng {

class BoundPathRegistry {
  public:
    struct Entry {
        std::string templateName;
        std::string owner;  // the declaring class, for messages
        std::vector<std::string> paths;
    };

    template <typename T>
    void Add(std::string_view owner) {
        Add(T::kBoundPaths, owner);
    }
    // A second declaration for the same template (a window and its panel) adds its paths.
    void Add(const BoundPaths& declared, std::string_view owner = {});
    const Entry* Find(std::string_view templateName) const;
    const std::vector<Entry>& All() const { return m_entries; }
    // The declared paths the object tree below root lacks.
    std::vector<std::string> Missing(std::string_view templateName, const GameObject& root) const;

  private:
    std::vector<Entry> m_entries;
};

}  // namespace eng
