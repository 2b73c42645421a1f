// The log file: every line is in it as soon as it is written, and lines from before it opened
// are not lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "tests/engine/prefs/ScratchDir.h"

namespace {
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(LogFileTest, LinesReachTheFileAsWrittenAndEarlyOnesAreKept) {
    test::ScratchDir dir;
    eng::Log::Init("", true);  // no file yet, as before the save folder exists
    eng::Log::Error("save folder could not be made");
    const auto file = dir / "game.log";
    eng::Log::Init(file.string(), false);
    eng::Log::Info("first line of the file");
    const std::string text = Read(file);  // no Flush: a killed run stops here
    EXPECT_NE(text.find("[before the log opened] [error] save folder could not be made"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("first line of the file"), std::string::npos) << text;
    eng::Log::Init("", true);
}
