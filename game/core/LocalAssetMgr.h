#pragma once
// Short asset names to files under the asset folder, never outside it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Template.h"

struct TextAsset {
    std::string name;
    std::string text;
};

// Where the asset folder was found, or why none was.
struct AssetRootChoice {
    std::string dir;     // empty: none found
    std::string reason;  // "--assets", "installed next to the executable", "build tree"
    std::vector<std::string> tried;
    std::string error;  // what to tell the player when dir is empty
};

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
  public:
    inline static const std::string basic_ui = "ui/";
    inline static const std::string basic_refdata = "refdata/";
    inline static const std::string basic_music = "Sound/";

    LocalAssetMgr();
    void SetRoot(const std::string& root);

    // The asset folder for a run: the requested one (--assets) when given, which must hold
    // the tables; otherwise ../share/bridal-studio next to the executable (an installed or
    // moved copy), then the build tree the program was built from. A folder counts when it
    // holds refdata/.
    static AssetRootChoice FindRoot(const std::string& requested, const std::string& executable,
                                    const std::string& buildTree = BuildTreeRoot());
    // The assets of the source tree this program was built from.
    static std::string BuildTreeRoot();
    static bool IsAssetFolder(const std::string& dir);
    const std::string& Root() const { return m_root; }

    // The file for a relative asset path with one of the extensions; nothing when the path
    // would leave the asset folder or no such file exists.
    std::optional<std::string> Resolve(const std::string& relative,
                                       std::initializer_list<const char*> extensions) const;

    void Load_RefData(const std::string& name,
                      const std::function<void(const TextAsset*)>& callback);
    std::shared_ptr<eng::Template> Load_UI(const std::string& name);
    std::shared_ptr<eng::Template> Load_UIPrefab(const std::string& name);
    std::shared_ptr<eng::Template> Load_Prefab(const std::string& name);
    // Paths of the files; the sprite and audio owners load the bytes.
    std::optional<std::string> Load_UISprite(const std::string& pack, const std::string& name);
    std::optional<std::string> Load_Music(const std::string& name);
    // Drops cached templates nothing else holds (after an unlock swaps a room's look).
    void ReleaseUnused();

  private:
    std::shared_ptr<eng::Template> LoadTemplate(const std::string& path, const std::string& error);
    std::string m_root;
    std::map<std::string, std::shared_ptr<eng::Template>> m_templates;
};
