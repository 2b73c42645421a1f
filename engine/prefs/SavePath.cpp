/*
 * Looks for a home for the save in XDG_DATA_HOME, then HOME, then the current user's password
 * entry, and settles for a path relative to the working directory when none of them gives one.
 */
#include "engine/prefs/SavePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/base/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

fs::path DataHome() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    if (!home || !*home) {
        Log::Warning("No home directory known; keeping the save in the current directory");
        return {};
    }
    return fs::path(home) / ".local" / "share";
}

}  // namespace

fs::path SavePath(std::string_view overridePath) {
    fs::path file = overridePath.empty() ? DataHome() / "bridal-studio" / "save.db"
                                         : fs::path(std::string(overridePath));
    const fs::path dir = file.parent_path();
    std::error_code ec;
    // A bare name such as save.db has an empty parent, and then there is no folder to make.
    if (!dir.empty() && !fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        // A failure is only logged: the path is returned all the same.
        if (ec) Log::Error("Cannot create save folder {}: {}", dir.string(), ec.message());
    }
    return file;
}

}  // namespace eng
