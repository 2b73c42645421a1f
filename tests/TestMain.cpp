#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Nothing a test does may land in the user's own data folder (saves, analytics).
    std::string dir = (std::filesystem::temp_directory_path() / "bs-tests-XXXXXX").string();
    const bool made = mkdtemp(dir.data()) != nullptr;
    if (made) setenv("XDG_DATA_HOME", dir.c_str(), 1);
    // Tests read the log through listeners; keep the console quiet except for errors.
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    if (made) std::filesystem::remove_all(dir, ec);
    return rc;
}
