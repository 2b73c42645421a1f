#pragma once
// Sprites of the atlas folders: <root>/<pack>/<name>.png, loaded with stb_image on first use
// (or all at once before the UI atlas is built, so they share its texture).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace eng::ui {

class SpriteRegistry {
  public:
    using Uploader = std::function<ImTextureID(Sprite&)>;

    void SetRoot(std::string atlasDir);
    const std::string& Root() const { return m_root; }

    // nullptr when there is no such picture (quietly; callers log what they need).
    std::shared_ptr<Sprite> Find(const std::string& pack, const std::string& name);
    // Loads every PNG under the root; returns how many are known afterwards.
    int PreloadAll();
    // A sprite from pixels in memory (generated pictures, tests).
    std::shared_ptr<Sprite> Add(const std::string& key, int width, int height,
                                std::vector<uint8_t> rgba);
    std::vector<std::shared_ptr<Sprite>> All() const;
    size_t Count() const { return m_sprites.size(); }

    // Sprites outside the atlas get their own texture through the renderer's uploader.
    void SetUploader(Uploader u) { m_uploader = std::move(u); }
    ImTextureID TextureFor(Sprite& s, ImTextureID atlasTexture);

    // A pack or name that would leave the root ("..", absolute, backslashes) is refused.
    static bool SafeRelative(const std::string& path);

  private:
    std::shared_ptr<Sprite> LoadFile(const std::string& key, const std::string& file);

    std::string m_root;
    std::map<std::string, std::shared_ptr<Sprite>> m_sprites;
    std::map<std::string, bool> m_missing;  // looked for and not there: no second disk read
    Uploader m_uploader;
};

}  // namespace eng::ui
