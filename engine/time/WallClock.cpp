#include "engine/time/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 9 is December and 10 wraps to January.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

namespace {
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // Plain division rounds toward zero. Here FloorDiv(-1, 1000) is -1, so times before 1970 still
    // get a time of day that is not negative.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

int64_t WallClock::NowSeconds() const {
    return FloorDiv(NowMs(), 1000);
}

LocalDateTime WallClock::LocalNow() const {
    return ToLocal(NowMs());
}

LocalDateTime WallClock::ToLocal(int64_t utcMs) const {
    const int64_t localMs = utcMs + UtcOffsetSeconds(FloorDiv(utcMs, 1000)) * 1000;
    const int64_t days = FloorDiv(localMs, 86400000);
    const int64_t msOfDay = localMs - days * 86400000;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(msOfDay / 3600000);
    t.minute = static_cast<int>(msOfDay / 60000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    return t;
}

int64_t WallClock::FromLocal(const LocalDateTime& l) const {
    const int64_t localMs =
        (DaysFromCivil(l.year, l.month, l.day) * 86400 + l.hour * 3600 + l.minute * 60 + l.second) *
            1000 +
        l.millisecond;
    // The offset depends on the instant; two passes settle it across a DST change.
    int64_t guess = localMs - UtcOffsetSeconds(FloorDiv(localMs, 1000)) * 1000;
    // The first guess looked up the offset as if local time were UTC; this one asks at an instant
    // near the answer.
    guess = localMs - UtcOffsetSeconds(FloorDiv(guess, 1000)) * 1000;
    return guess;
}

std::string WallClock::UtcStamp() const {
    const int64_t secs = NowSeconds();
    const int64_t days = FloorDiv(secs, 86400);
    const int64_t inDay = secs - days * 86400;
    int y, m, d;
    CivilFromDays(days, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", y, m, d,
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                  static_cast<int>(inDay % 60));
    return buf;
}

int64_t SystemClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + m_offsetMs;
}

int64_t SystemClock::UtcOffsetSeconds(int64_t utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm tm{};
    // If the conversion fails, local time is taken as UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

}  // namespace eng
