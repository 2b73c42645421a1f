/*
 * Keeps sprites by "pack/name" key, reading PNG files on demand or in one sweep, and hands out
 * shared pointers to them. Files and in-memory pixels both enter through Add, which checks the
 * buffer size. Failed lookups are remembered in m_missing so that Find does not go back to the
 * disk. PreloadAll scans the root by itself but forms the same keys as Find.
 */
#include "engine/ui/SpriteRegistry.h"

#include <stb_image.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace eng::ui {
namespace fs = std::filesystem;

void SpriteRegistry::SetRoot(std::string atlasDir) {
    m_root = std::move(atlasDir);
    // Misses were recorded against the old root and may exist under the new one. Sprites already
    // loaded stay.
    m_missing.clear();
}

bool SpriteRegistry::SafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash yield one last empty segment, so "a/" is refused just like
    // "a//b". A name such as "a..b" passes, since only whole segments are compared.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string seg =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::shared_ptr<Sprite> SpriteRegistry::LoadFile(const std::string& key, const std::string& file) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, which matches the size Add
    // expects.
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!px) {
        Log::Error("sprite {} cannot be read: {}", file, stbi_failure_reason());
        return nullptr;
    }
    std::vector<uint8_t> rgba(px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(px);
    return Add(key, w, h, std::move(rgba));
}

std::shared_ptr<Sprite> SpriteRegistry::Find(const std::string& pack, const std::string& name) {
    const std::string key = pack + "/" + name;
    if (auto it = m_sprites.find(key); it != m_sprites.end()) return it->second;
    if (m_missing.count(key)) return nullptr;
    // The joined key is checked, so both pack and name are covered before a path is built from it.
    if (!SafeRelative(key)) {
        Log::Error("sprite name {} is refused: it must stay inside the atlas folder", key);
        m_missing[key] = true;
        return nullptr;
    }
    const std::string file = m_root + "/" + key + ".png";
    std::error_code ec;
    if (m_root.empty() || !fs::is_regular_file(file, ec)) {
        m_missing[key] = true;
        return nullptr;
    }
    auto s = LoadFile(key, file);
    // A file that fails to decode is also marked, so it is read and logged once and not on each
    // lookup.
    if (!s) m_missing[key] = true;
    return s;
}

int SpriteRegistry::PreloadAll() {
    std::error_code ec;
    if (m_root.empty() || !fs::is_directory(m_root, ec)) {
        Log::Warning("sprite folder {} not found; sprites will be missing", m_root);
        return static_cast<int>(m_sprites.size());
    }
    // The error_code forms end the walk on a failure instead of throwing.
    for (auto it = fs::recursive_directory_iterator(m_root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        // Under root "atlas", "atlas/UI/room/bed.png" becomes "UI/room/bed"; generic_string keeps
        // forward slashes on every platform.
        std::string key = fs::relative(it->path(), m_root, ec).replace_extension().generic_string();
        if (ec || m_sprites.count(key)) continue;
        LoadFile(key, it->path().string());
    }
    return static_cast<int>(m_sprites.size());
}

std::shared_ptr<Sprite> SpriteRegistry::Add(const std::string& key, int width, int height,
                                            std::vector<uint8_t> rgba) {
    // A 2x3 picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("sprite {}: pixel data does not match {}x{}", key, width, height);
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->key = key;
    s->width = width;
    s->height = height;
    s->rgba = std::move(rgba);
    // Replaces an earlier sprite of the same key; holders of the old pointer keep the old picture.
    m_sprites[key] = s;
    m_missing.erase(key);
    return s;
}

std::vector<std::shared_ptr<Sprite>> SpriteRegistry::All() const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (auto& [k, s] : m_sprites)
        out.push_back(s);
    return out;
}

ImTextureID SpriteRegistry::TextureFor(Sprite& s, ImTextureID atlasTexture) {
    if (s.inAtlas) return atlasTexture;
    // Uploads on first use and keeps the handle. Without an uploader the result is null.
    if (!s.texture && m_uploader) s.texture = m_uploader(s);
    return s.texture;
}

}  // namespace eng::ui
