#pragma once
// What the studio earned over the last minutes: credited and offered cash in one-second
// buckets on the time the wallet is given, read as a sum over the last N seconds.
#include <cstdint>
#include <vector>

class EarnWindow {
  public:
    struct Totals {
        double credited = 0.0;
        double offered = 0.0;
    };
    static constexpr int kSeconds = 300;

    explicit EarnWindow(int seconds = kSeconds);

    // Cash earned at time now (seconds); a time before the last one counts at the last one, so
    // a clock stepped back never rewrites what was seen.
    void Add(double now, double credited, double offered);
    // Sum of the last `seconds` whole seconds up to and including now's (at most the window).
    Totals Sum(double now, int seconds) const;
    Totals PerMinute(double now) const { return Sum(now, 60); }
    int Seconds() const { return static_cast<int>(m_buckets.size()); }
    void Clear();

  private:
    struct Bucket {
        int64_t second = -1;
        Totals totals;
    };
    int64_t SecondOf(double now) const;

    std::vector<Bucket> m_buckets;
    int64_t m_last = 0;
};
