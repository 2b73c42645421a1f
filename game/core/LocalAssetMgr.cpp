/*
 * Finds the asset folder and turns relative asset names into real files inside it. FindRoot picks
 * a folder, SetRoot installs it, and the loaders then go through Resolve, which refuses names that
 * lead outside the root. Templates are parsed once and shared from a cache until ReleaseUnused
 * drops them, while sprites and music are returned as file paths for the caller to open. Failed
 * loads are logged and reported as an empty result.
 */
#include "core/LocalAssetMgr.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

#ifndef BS_DEFAULT_ASSET_DIR
// The build can define this to point at its own asset tree; otherwise the path is relative to the
// working directory.
#define BS_DEFAULT_ASSET_DIR "assets"
#endif

LocalAssetMgr::LocalAssetMgr() : m_root(BS_DEFAULT_ASSET_DIR) {}

bool LocalAssetMgr::IsAssetFolder(const std::string& dir) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder count as false instead of
    // throwing.
    return !dir.empty() && fs::is_directory(fs::path(dir) / basic_refdata, ec);
}

std::string LocalAssetMgr::BuildTreeRoot() {
    return BS_DEFAULT_ASSET_DIR;
}

// Tries the requested folder, then the installed one, then the build tree, and stops at the first
// that qualifies. On failure dir is left unset and error says why; tried lists the folders
// examined either way.
AssetRootChoice LocalAssetMgr::FindRoot(const std::string& requested, const std::string& executable,
                                        const std::string& buildTree) {
    AssetRootChoice c;
    auto take = [&](const fs::path& dir, const char* reason) {
        std::error_code ec;
        const fs::path clean = fs::weakly_canonical(dir, ec);
        // If the path cannot be normalised, the original spelling is tested and reported instead.
        const std::string shown = (ec ? dir : clean).string();
        c.tried.push_back(shown);
        if (!IsAssetFolder(shown)) return false;
        c.dir = shown;
        c.reason = reason;
        return true;
    };
    if (!requested.empty()) {
        // Asked for by name: a typo must not quietly fall back to another copy.
        if (!take(requested, "--assets"))
            c.error = "--assets " + requested + " is not an asset folder (it has no " +
                      basic_refdata + " folder)";
        return c;
    }
    // For an executable at /opt/game/bin/app this looks under /opt/game/share, since the ".."
    // steps out of bin.
    if (!executable.empty() &&
        take(fs::path(executable).parent_path() / ".." / "share" / "bridal-studio",
             "installed next to the executable"))
        return c;
    if (!buildTree.empty() && take(buildTree, "build tree")) return c;
    c.error = "no asset folder found; looked in";
    for (auto& t : c.tried)
        c.error += " " + t;
    c.error += " (start with --assets DIR)";
    return c;
}

void LocalAssetMgr::SetRoot(const std::string& root) {
    m_root = root;
    // Cache keys are relative paths, so entries kept from the old root would be served for the new
    // one. Templates that callers already hold stay alive.
    m_templates.clear();
}

// Returns the real path of the first extension that matches an existing regular file, so the order
// of extensions is the order of preference. An empty extension tries the name as given.
std::optional<std::string> LocalAssetMgr::Resolve(
    const std::string& relative, std::initializer_list<const char*> extensions) const {
    // An embedded NUL would end the name early in system calls, so the file opened could differ
    // from the one checked.
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    const fs::path rel(relative);
    if (rel.is_absolute() || relative.find('\\') != std::string::npos) return std::nullopt;
    // Whole components are compared, so a name such as "a..b" is still accepted.
    for (auto& part : rel)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(m_root), ec);
    if (ec) return std::nullopt;
    for (const char* ext : extensions) {
        fs::path candidate = root / rel;
        // Appending keeps dots in the name: "icon.v2" becomes "icon.v2.json", where
        // replace_extension would give "icon.json".
        candidate += ext;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A symbolic link may still point outside; compare the real location.
        const fs::path real = fs::canonical(candidate, ec);
        if (ec) continue;
        // The comparison goes by path component, so with root /data/assets a file in /data/assets2
        // is refused although the text shares a prefix.
        auto [r, c] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (r != root.end()) continue;
        return real.string();
    }
    return std::nullopt;
}

// Calls back before returning, once, with nullptr on failure. The asset is a local object, so the
// callback must copy what it wants to keep.
void LocalAssetMgr::Load_RefData(const std::string& name,
                                 const std::function<void(const TextAsset*)>& callback) {
    const std::string path = basic_refdata + name;
    auto file = Resolve(path, {".txt", ""});
    std::optional<TextAsset> asset;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            asset = TextAsset{name, ss.str()};
        }
    }
    if (!asset) eng::Log::Error("Failed Load_RefData from {}", path);
    if (callback) callback(asset ? &*asset : nullptr);
}

// The error text is a log prefix put before the path. Failures are not cached, so a later call
// tries the disk again.
std::shared_ptr<eng::Template> LocalAssetMgr::LoadTemplate(const std::string& path,
                                                           const std::string& error) {
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    std::shared_ptr<eng::Template> t;
    if (auto file = Resolve(path, {".json"})) t = eng::Template::LoadFile(*file);
    if (!t) {
        eng::Log::Error("{}{}", error, path);
        return nullptr;
    }
    m_templates[path] = t;
    return t;
}

std::shared_ptr<eng::Template> LocalAssetMgr::Load_UI(const std::string& name) {
    return LoadTemplate(basic_ui + "Win_" + name, "Failed UIPrb_Local from ");
}

std::shared_ptr<eng::Template> LocalAssetMgr::Load_UIPrefab(const std::string& name) {
    return LoadTemplate(basic_ui + "Prefab/" + name, "Failed Load_UIPrefab from ");
}

std::shared_ptr<eng::Template> LocalAssetMgr::Load_Prefab(const std::string& name) {
    return LoadTemplate("Prefab/" + name, "Failed Load_UIPrefab from ");
}

// Yields the path of the .png, not a decoded image.
std::optional<std::string> LocalAssetMgr::Load_UISprite(const std::string& pack,
                                                        const std::string& name) {
    const std::string path = "Atlas/" + pack + "/" + name;
    auto file = Resolve(path, {".png"});
    if (!file) eng::Log::Error("Load_UISprite: sprite = {}, failed!", path);
    return file;
}

std::optional<std::string> LocalAssetMgr::Load_Music(const std::string& name) {
    const std::string path = basic_music + name;
    // When both formats exist, the .wav is chosen.
    auto file = Resolve(path, {".wav", ".ogg"});
    if (!file) eng::Log::Error("Failed Load_Music from {}", path);
    return file;
}

void LocalAssetMgr::ReleaseUnused() {
    // A count of 1 means the cache holds the last reference; templates still in use elsewhere stay
    // cached.
    std::erase_if(m_templates, [](const auto& entry) { return entry.second.use_count() == 1; });
}
