#include <gtest/gtest.h>
#include <stdlib.h>
#include <chrono>

#include <ctime>
#include <optional>
#include <string>

#include "engine/time/WallClock.h"

using namespace eng;

namespace {

constexpr int64_t kDayMs = 86400000;

// Parts left out are zero, so a bare date means midnight.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return LocalDateTime{y, mo, d, h, mi, s, ms};
}

// Compares times as text, so a failure prints a readable date and a field out of range shows up.
std::string Text(const LocalDateTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond);
    return buf;
}

TEST(WallClockTest, CivilDaysOnKnownDates) {
    struct Case {
        int y, m, d;
        int64_t days;
    };
    // Day 0 is 1970-01-01 and earlier days are negative. The dates sit near century years: 1600
    // and 2000 have a February 29, while 1900 and 2100 do not.
    const Case cases[] = {
        {1970, 1, 1, 0},        {1969, 12, 31, -1},  {2000, 3, 1, 11017},
        {2024, 2, 29, 19782},   {2100, 3, 1, 47541}, {1900, 1, 1, -25567},
        {1600, 2, 29, -135081}, {1, 1, 1, -719162},  {9999, 12, 31, 2932896},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        int y = 0, m = 0, d = 0;
        CivilFromDays(c.days, y, m, d);
        EXPECT_EQ(At(y, m, d), At(c.y, c.m, c.d)) << c.days;
    }
    // Every day in a wide span maps to a valid date and back, one day after the other.
    int64_t prev = DaysFromCivil(1, 1, 1) - 1;
    // Steps by 13 days, so the span is sampled and not walked day by day. The shortest month has
    // 28 days, so each month is still hit at least twice.
    for (int64_t z = DaysFromCivil(1, 1, 1); z < DaysFromCivil(3000, 1, 1); z += 13) {
        int y = 0, m = 0, d = 0;
        CivilFromDays(z, y, m, d);
        ASSERT_TRUE(m >= 1 && m <= 12 && d >= 1 && d <= 31) << z;
        ASSERT_EQ(DaysFromCivil(y, m, d), z);
        ASSERT_GT(z, prev);
        prev = z;
    }
}

TEST(WallClockTest, ManualClockMovesOnlyWhenTold) {
    ManualClock c(1000);
    EXPECT_EQ(c.NowMs(), 1000);
    c.AdvanceMs(500);
    c.AdvanceSeconds(1.25);
    // 1000 + 500 + 1250 = 2750 ms, which counts as 2 whole seconds.
    EXPECT_EQ(c.NowMs(), 2750);
    EXPECT_EQ(c.NowSeconds(), 2);
    c.SetSeconds(-1);
    EXPECT_EQ(c.NowMs(), -1000);
    // Whole seconds round down, also before 1970.
    c.SetMs(-1);
    EXPECT_EQ(c.NowSeconds(), -1);
    c.SetMs(-1001);
    // -1001 ms is -1.001 s and rounds down to -2; plain integer division would cut it to -1.
    EXPECT_EQ(c.NowSeconds(), -2);
    // The developer shift applies on top of the set time.
    c.SetMs(0);
    // Kept apart from the set time: OffsetSeconds still returns it unchanged, and NowSeconds adds
    // it to 0.
    c.SetOffsetSeconds(3600);
    EXPECT_EQ(c.NowSeconds(), 3600);
    EXPECT_EQ(c.OffsetSeconds(), 3600);
    EXPECT_EQ(Text(c.LocalNow()), "1970-01-01 01:00:00.000");
}

TEST(WallClockTest, LocalTimeAtDayBoundariesAndBefore1970) {
    const int64_t leapDayMs = DaysFromCivil(2024, 2, 29) * kDayMs;
    struct Case {
        int64_t utcMs;
        int64_t tz;
        const char* local;
    };
    // Local time is UTC plus the offset. For {-kDayMs, 50400} that is -86400 + 50400 = -36000 s,
    // ten hours before 1970, so 14:00 on December 31. Other rows lie one millisecond either side
    // of midnight, where a wrong rounding of negative values would pick the wrong day.
    const Case cases[] = {
        {0, 0, "1970-01-01 00:00:00.000"},
        {-1, 0, "1969-12-31 23:59:59.999"},
        {0, -1, "1969-12-31 23:59:59.000"},
        {kDayMs - 1, 0, "1970-01-01 23:59:59.999"},
        {kDayMs - 3600000, 3600, "1970-01-02 00:00:00.000"},
        {kDayMs - 3600001, 3600, "1970-01-01 23:59:59.999"},
        {-kDayMs, 50400, "1969-12-31 14:00:00.000"},
        {-kDayMs, -43200, "1969-12-30 12:00:00.000"},
        {leapDayMs - 20700000, 20700, "2024-02-29 00:00:00.000"},
        {leapDayMs + kDayMs - 1 + 34200000, -34200, "2024-02-29 23:59:59.999"},
        {DaysFromCivil(2023, 12, 31) * kDayMs + 82800000, 3600, "2024-01-01 00:00:00.000"},
        {DaysFromCivil(1900, 3, 1) * kDayMs - 1, 0, "1900-02-28 23:59:59.999"},
    };
    for (const Case& c : cases) {
        ManualClock clock(0, c.tz);
        const LocalDateTime local = clock.ToLocal(c.utcMs);
        EXPECT_EQ(Text(local), c.local) << c.utcMs << " tz " << c.tz;
        EXPECT_EQ(clock.FromLocal(local), c.utcMs) << c.local;
    }
}

TEST(WallClockTest, ToLocalAndFromLocalRoundTripUnderAnyOffset) {
    const int64_t offsets[] = {-43200, -34200, -1, 0, 1, 20700, 50400};
    // The ends leave the years 1 to 9999 once shifted: the first with -43200 falls in the year 0,
    // the last with 50400 is 10000-01-01 13:59:59.999. The conversion has to hold there too.
    const int64_t times[] = {-62135596800000,  // 0001-01-01
                             -1000000000001,  -kDayMs - 1,    -1, 0, 1,
                             1709164800123,   253402300799999};  // 9999-12-31 23:59:59.999
    for (int64_t tz : offsets) {
        ManualClock clock(0, tz);
        for (int64_t t : times) {
            const LocalDateTime local = clock.ToLocal(t);
            EXPECT_EQ(clock.FromLocal(local), t) << t << " tz " << tz << " " << Text(local);
            EXPECT_TRUE(local.hour < 24 && local.minute < 60 && local.second < 60 &&
                        local.millisecond >= 0 && local.millisecond < 1000);
        }
    }
}

// Sets TZ for one scope; the C library rereads it on tzset.
class ScopedTz {
  public:
    explicit ScopedTz(const char* tz) {
        // Copied into a string because the pointer from getenv may go stale once setenv changes
        // the variable.
        if (const char* old = getenv("TZ")) m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTz() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty means TZ was not set, which the destructor restores by removing it; a variable set to
    // empty text is a different state.
    std::optional<std::string> m_old;
};

TEST(WallClockTest, SystemClockFollowsTheMachine) {
    SystemClock c;
    // Both ends from the same clock and unit: std::time() truncates to the second while the
    // clock rounds, which failed near a second boundary.
    const auto machineMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const int64_t before = machineMs();
    const int64_t now = c.NowMs();
    const int64_t after = machineMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    c.SetOffsetSeconds(-86400);
    EXPECT_NEAR(static_cast<double>(c.NowMs()), static_cast<double>(machineMs() - 86400000),
                2000.0);

#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the rest sets time zones through TZ, which the web's C library ignores";
#endif
    // Central European rules, spelled out so no zone database is needed.
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    const int64_t springUtc = DaysFromCivil(2024, 3, 31) * 86400 + 3600;  // 01:00 UTC
    EXPECT_EQ(c.UtcOffsetSeconds(springUtc - 1), 3600);
    EXPECT_EQ(c.UtcOffsetSeconds(springUtc), 7200);
    EXPECT_EQ(Text(c.ToLocal((springUtc - 1) * 1000)), "2024-03-31 01:59:59.000");
    EXPECT_EQ(Text(c.ToLocal(springUtc * 1000)), "2024-03-31 03:00:00.000");
    for (int64_t t : {springUtc - 7200, springUtc + 7200, springUtc + 180 * 86400}) {
        EXPECT_EQ(c.FromLocal(c.ToLocal(t * 1000)), t * 1000) << t;
    }
}

}  // namespace
