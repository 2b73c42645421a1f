#pragma once
// Wall clock: whole UTC time since 1970 plus local calendar time. Countdowns store its stamps;
// tests and tools swap in a ManualClock and move it.
#include <compare>
#include <cstdint>
#include <string>

namespace eng {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t NowMs() const = 0;
    // Offset of local time from UTC, in seconds, at the given UTC instant.
    virtual int64_t UtcOffsetSeconds(int64_t utcSeconds) const = 0;

    int64_t NowSeconds() const;
    LocalDateTime LocalNow() const;
    LocalDateTime ToLocal(int64_t utcMs) const;
    // Local calendar time back to UTC milliseconds.
    int64_t FromLocal(const LocalDateTime& local) const;
    // Now in UTC as "20270105T031500Z", for names of files set aside.
    std::string UtcStamp() const;

    // Developer shift applied on top of the source (e.g. --clock-offset).
    void SetOffsetSeconds(int64_t seconds) { m_offsetMs = seconds * 1000; }
    int64_t OffsetSeconds() const { return m_offsetMs / 1000; }

  protected:
    int64_t m_offsetMs = 0;
};

// The operating system's clock and time zone.
class SystemClock : public WallClock {
  public:
    int64_t NowMs() const override;
    int64_t UtcOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that only moves when told to; local time is UTC plus a fixed offset.
class ManualClock : public WallClock {
  public:
    explicit ManualClock(int64_t startMs = 0, int64_t utcOffsetSeconds = 0)
        : m_nowMs(startMs), m_tzOffset(utcOffsetSeconds) {}
    int64_t NowMs() const override { return m_nowMs + m_offsetMs; }
    int64_t UtcOffsetSeconds(int64_t) const override { return m_tzOffset; }

    void SetMs(int64_t ms) { m_nowMs = ms; }
    void SetSeconds(int64_t s) { m_nowMs = s * 1000; }
    void AdvanceMs(int64_t ms) { m_nowMs += ms; }
    void AdvanceSeconds(double s) { m_nowMs += static_cast<int64_t>(s * 1000.0); }
    void SetUtcOffset(int64_t seconds) { m_tzOffset = seconds; }

  private:
    int64_t m_nowMs;
    int64_t m_tzOffset;
};

// Proleptic Gregorian day arithmetic, independent of the C library's time zone state.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace eng
