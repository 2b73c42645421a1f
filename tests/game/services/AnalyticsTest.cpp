/*
 * Checks that tracked events land in the local file as one JSON object per line with their values'
 * types kept, and that a folder which cannot be written costs one error line.
 */
#include <gtest/gtest.h>

#include "game/services/ServicesFixture.h"
#include "services/MyEventManager.h"

namespace {
enum class Shade { Ivory = 2 };
// An event value made from a Shade is expected to carry this name and not the number 2.
std::string EnumName(Shade) {
    return "Ivory";
}
}  // namespace

class AnalyticsTest : public ServicesFixture {};

TEST_F(AnalyticsTest, EveryEventIsOneJsonLineInTheServicesFolder) {
    Configure();
    MyEventManager::Instance().TrackCustomEvent("Reception", {3, Shade::Ivory, 12});
    MyEventManager::Instance().TrackCustomEvent(
        "Dress", std::map<std::string, EventValue>{{"level", 2.5}, {"name", "a \"b\"\n"}});
    auto lines = Events();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Reception");
    EXPECT_EQ(lines[0]["values"], nlohmann::json::parse(R"([3, "Ivory", 12])"));
    EXPECT_EQ(lines[0]["time"], kStartMs / 1000);
    EXPECT_EQ(lines[1]["properties"]["level"], 2.5);
    EXPECT_EQ(lines[1]["properties"]["name"], "a \"b\"\n");  // one line despite the newline
}

TEST_F(AnalyticsTest, UnwritableFolderIsLoggedOnceAndNothingBreaks) {
    // Nothing can be created under /proc, not even by root, so the write fails whoever runs the
    // test.
    settings.analyticsDir = "/proc/no_such_dir";
    Configure();
    MyEventManager::Instance().TrackCustomEvent("A", std::vector<EventValue>{});
    // The second event fails as well, but must add no second error.
    MyEventManager::Instance().TrackCustomEvent("B", std::vector<EventValue>{});
    int errors = 0;
    for (auto& [level, text] : log.lines)
        errors += level == eng::LogLevel::Error && text.find("Analytics: cannot write") == 0;
    EXPECT_EQ(errors, 1);
}
