/*
 * Checks which file path SavePath picks from its override argument, XDG_DATA_HOME and HOME, and
 * that the folder exists afterwards while the save file itself does not. The cases share one
 * scratch directory and one HOME, and each sets XDG_DATA_HOME through a guard that puts the old
 * value back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/prefs/SavePath.h"
#include "tests/engine/prefs/ScratchDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : m_name(name) {
        // Copied before the variable changes, because setenv and unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = getenv(name)) m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used below
    // do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(SavePathTest, PicksTheDataDirectoryAndCreatesIt) {
    test::ScratchDir dir;
    const std::string home = (dir / "home").string();
    const std::string xdg = (dir / "xdg").string();
    struct Case {
        std::optional<std::string> xdg;
        std::string overridePath;
        fs::path expected;
    };
    // An override wins even with XDG_DATA_HOME set. Unset, empty and relative values all fall back
    // to .local/share under HOME.
    const Case cases[] = {
        {xdg, "", dir / "xdg" / "bridal-studio" / "save.db"},
        {std::nullopt, "", dir / "home" / ".local/share/bridal-studio/save.db"},
        {std::string(""), "", dir / "home" / ".local/share/bridal-studio/save.db"},
        // Relative data homes are not to be used.
        {std::string("rel/dir"), "", dir / "home" / ".local/share/bridal-studio/save.db"},
        {xdg, (dir / "elsewhere" / "deep" / "mine.db").string(),
         dir / "elsewhere" / "deep" / "mine.db"},
    };
    EnvVar h("HOME", home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        // Scoped to the loop body, so one case's value is undone before the next case sets its
        // own.
        EnvVar x("XDG_DATA_HOME", c.xdg);
        const fs::path p = SavePath(c.overridePath);
        EXPECT_EQ(p, c.expected);
        EXPECT_TRUE(fs::is_directory(p.parent_path()));
        EXPECT_FALSE(fs::exists(p));
    }
}

}  // namespace
