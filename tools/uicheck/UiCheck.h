#pragma once
// Holds every template under an asset folder against the game: unknown keys (of nodes and of
// components that declare theirs), unknown component types, sprites missing from the atlases
// under Atlas/, and child paths a window or view class declares but its template lacks.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/BoundPathRegistry.h"

class UiCheck {
  public:
    struct Problem {
        std::string file;  // relative to the asset folder
        std::string where;
        std::string message;
    };

    UiCheck(std::string assetDir, const eng::BoundPathRegistry& bound);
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
    const eng::BoundPathRegistry& m_bound;
    std::vector<Problem> m_problems;
    std::vector<std::string> m_seen;  // template names found, for declarations without one
    int m_templates = 0;
};
