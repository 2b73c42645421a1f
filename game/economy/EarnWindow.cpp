#include "economy/EarnWindow.h"

#include <algorithm>
#include <cmath>

EarnWindow::EarnWindow(int seconds) : m_buckets(static_cast<size_t>(std::max(1, seconds))) {}

int64_t EarnWindow::SecondOf(double now) const {
    if (!std::isfinite(now)) return m_last;
    return static_cast<int64_t>(std::floor(now));
}

void EarnWindow::Add(double now, double credited, double offered) {
    if (!std::isfinite(credited) || !std::isfinite(offered)) return;
    const int64_t s = std::max(SecondOf(now), m_last);
    m_last = s;
    const auto n = static_cast<int64_t>(m_buckets.size());
    Bucket& b = m_buckets[static_cast<size_t>(((s % n) + n) % n)];
    if (b.second != s) b = Bucket{s, {}};
    b.totals.credited += credited;
    b.totals.offered += offered;
}

EarnWindow::Totals EarnWindow::Sum(double now, int seconds) const {
    Totals t;
    const int64_t end = SecondOf(now);
    const int64_t first = end - std::clamp<int64_t>(seconds, 0, Seconds()) + 1;
    for (const Bucket& b : m_buckets)
        if (b.second >= first && b.second <= end) {
            t.credited += b.totals.credited;
            t.offered += b.totals.offered;
        }
    return t;
}

void EarnWindow::Clear() {
    std::fill(m_buckets.begin(), m_buckets.end(), Bucket{});
    m_last = 0;
}
