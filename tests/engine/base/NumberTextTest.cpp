// The web build parses and prints floating-point text through the fallback; both paths must
// agree with std::from_chars / std::to_chars bit for bit wherever the library has them.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/base/NumberText.h"

namespace {

struct Parsed {
    std::errc ec;
    size_t used;
    double value;
};

Parsed Fallback(const std::string& s) {
    double v = -7.0;
    auto r = eng::numtext::ParseFloatFallback(s.data(), s.data() + s.size(), v);
    return {r.ec, static_cast<size_t>(r.ptr - s.data()), v};
}

}  // namespace

TEST(NumberText, FallbackReadsTheFromCharsGrammar) {
    struct Case {
        const char* text;
        std::errc ec;
        size_t used;
        double value;
    };
    const double untouched = -7.0;
    const Case cases[] = {
        {"0", std::errc(), 1, 0.0},
        {"-12.5", std::errc(), 5, -12.5},
        {".5", std::errc(), 2, 0.5},
        {"5.", std::errc(), 2, 5.0},
        {"1e3", std::errc(), 3, 1000.0},
        {"1E-2x", std::errc(), 4, 0.01},
        {"1e", std::errc(), 1, 1.0},     // a bare exponent mark is not read
        {"1e+", std::errc(), 1, 1.0},    //
        {"2.5.1", std::errc(), 3, 2.5},  // stops at the second point
        {"0x10", std::errc(), 1, 0.0},   // no hex in the general format
        {"+1", std::errc::invalid_argument, 0, untouched},
        {" 1", std::errc::invalid_argument, 0, untouched},
        {"", std::errc::invalid_argument, 0, untouched},
        {"-", std::errc::invalid_argument, 0, untouched},
        {".", std::errc::invalid_argument, 0, untouched},
        {"e5", std::errc::invalid_argument, 0, untouched},
        {"1e999", std::errc::result_out_of_range, 5, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = Fallback(c.text);
        EXPECT_EQ(p.ec, c.ec);
        EXPECT_EQ(p.used, c.used);
        EXPECT_EQ(p.value, c.value);
    }
    EXPECT_TRUE(std::isinf(Fallback("-Infinity").value));
    EXPECT_EQ(Fallback("-Infinity").used, 9u);
    EXPECT_EQ(Fallback("infx").used, 3u);
    EXPECT_TRUE(std::isnan(Fallback("nan(1)").value));
    EXPECT_EQ(Fallback("nan(1)").used, 6u);
    EXPECT_EQ(Fallback("nan(").used, 3u);
}

TEST(NumberText, FallbackIsExactAndIgnoresTheLocale) {
    // A comma-decimal locale must not change what "0.1" means.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::mt19937_64 rng(27);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        char buf[64];
        auto w = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_EQ(w.ec, std::errc());
        double back = 0;
        auto r = eng::numtext::ParseFloatFallback(buf, w.ptr, back);
        const std::string text(buf, w.ptr);
        ASSERT_EQ(r.ec, std::errc()) << text;
        ASSERT_EQ(r.ptr, w.ptr);
        ASSERT_EQ(back, v) << text;
        float f = static_cast<float>(v), fs = 0, fb = 0;
        if (!std::isfinite(f)) continue;
        auto wf = std::to_chars(buf, buf + sizeof buf, f);
        auto rs = std::from_chars(buf, wf.ptr, fs);
        auto rb = eng::numtext::ParseFloatFallback(buf, wf.ptr, fb);
        ASSERT_EQ(rb.ec, rs.ec) << std::string(buf, wf.ptr);
        ASSERT_EQ(fb, fs) << std::string(buf, wf.ptr);
    }
    // Halfway cases and long inputs round as the library does.
    for (const char* s :
         {"9007199254740993", "0.1000000000000000055511151231257827", "2.2250738585072011e-308",
          "4.9406564584124654e-324", "1.7976931348623157e308"}) {
        double a = 0, b = 0;
        std::from_chars(s, s + std::strlen(s), a);
        eng::numtext::ParseFloatFallback(s, s + std::strlen(s), b);
        EXPECT_EQ(a, b) << s;
    }
    if (comma) std::setlocale(LC_ALL, before.c_str());
}

TEST(NumberText, ShortestScientificMatchesToChars) {
    std::mt19937_64 rng(1061);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  1e15,
                                  1e16,
                                  1.5e300,
                                  5e-324,
                                  0.1,
                                  123456789.0,
                                  -2.5e-7,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isnan(v)) values.push_back(v);
    }
    for (double v : values) {
        char buf[64];
        auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        ASSERT_EQ(eng::ShortestScientific(v), std::string(buf, w.ptr));
    }
    EXPECT_EQ(eng::ShortestScientific(std::nan("")), "nan");
}
