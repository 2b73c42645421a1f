#pragma once
// Holds every template under an asset folder against the game: unknown keys (of nodes and of
// components that declare theirs), unknown component types, sprites missing from the atlases
// under Atlas/, and children a window or view class binds (Component::BoundChildren) that its
// template lacks. A class is held against the template it sits on, and ui/Win_<Class>.json
// against the registered component <Class> even when the template does not attach it.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/BoundChild.h"

class UiCheck {
  public:
    struct Problem {
        std::string file;  // relative to the asset folder
        std::string where;
        std::string message;
    };

    // Extra bound children by template name ("ui/Win_Shop"), for templates without a class.
    using Declarations = std::map<std::string, std::vector<eng::BoundChild>>;

    UiCheck(std::string assetDir, Declarations extra = {});
    // Loads and checks every template; false when a problem was found.
    bool Run();

    const std::vector<Problem>& Problems() const { return m_problems; }
    int TemplateCount() const { return m_templates; }

  private:
    void CheckFile(const std::string& file, const std::string& relative);
    void CheckSprites(const std::string& relative, const std::string& path,
                      const nlohmann::json& node);
    bool SpriteExists(const std::string& atlas, const std::string& sprite) const;

    std::string m_assets;
    Declarations m_extra;
    std::vector<Problem> m_problems;
    std::vector<std::string> m_seen;  // template names found, for declarations without one
    int m_templates = 0;
};
