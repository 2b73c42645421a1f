// The web build parses and prints floating-point text through the fallback; both paths must
// agree with std::from_chars / std::to_chars bit for bit wherever the library has them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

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
        // fmt's shortest text reads back as the same value only if the parse is exact.
        const std::string text = fmt::format("{}", v);
        double back = 0;
        auto r = eng::numtext::ParseFloatFallback(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << text;
        ASSERT_EQ(r.ptr, text.data() + text.size());
        ASSERT_EQ(back, v) << text;
        const float f = static_cast<float>(v);
        if (!std::isfinite(f)) continue;
        const std::string ftext = fmt::format("{}", f);
        float fb = 0;
        r = eng::numtext::ParseFloatFallback(ftext.data(), ftext.data() + ftext.size(), fb);
        ASSERT_EQ(r.ec, std::errc()) << ftext;
        ASSERT_EQ(fb, f) << ftext;
    }
    // Halfway cases, long inputs and the ends of the range round as the compiler reads them.
    const std::pair<const char*, double> exact[] = {
        {"9007199254740993", 9007199254740993.0},
        {"0.1000000000000000055511151231257827", 0.1000000000000000055511151231257827},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& [text, want] : exact) {
        double got = 0;
        eng::numtext::ParseFloatFallback(text, text + std::strlen(text), got);
        EXPECT_EQ(got, want) << text;
#if defined(__cpp_lib_to_chars)
        double lib = 0;
        std::from_chars(text, text + std::strlen(text), lib);
        EXPECT_EQ(lib, want) << text;
#endif
    }
    if (comma) std::setlocale(LC_ALL, before.c_str());
}

TEST(NumberText, ShortestScientific) {
    const std::pair<double, const char*> known[] = {
        {0.0, "0e+00"},
        {-0.0, "-0e+00"},
        {1.0, "1e+00"},
        {1e15, "1e+15"},
        {1.5e300, "1.5e+300"},
        {5e-324, "5e-324"},
        {0.1, "1e-01"},
        {123456789.0, "1.23456789e+08"},
        {-2.5e-7, "-2.5e-07"},
        {1234567890123456789.0, "1.2345678901234568e+18"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& [v, text] : known)
        EXPECT_EQ(eng::ShortestScientific(v), text);
    EXPECT_EQ(eng::ShortestScientific(std::nan("")), "nan");
#if defined(__cpp_lib_to_chars)
    // Where the library has it, the same text as to_chars for any value.
    std::mt19937_64 rng(1061);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isnan(v)) continue;
        char buf[64];
        auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        ASSERT_EQ(eng::ShortestScientific(v), std::string(buf, w.ptr));
    }
#endif
}
