#pragma once
// Exact, locale-free number text on every standard library the game builds with. Floating-point
// std::from_chars arrived in libstdc++ 11 but only in libc++ 20 (emscripten 3.1 ships 13); where
// it is missing a checked strtod_l in the "C" locale reads the same grammar, correctly rounded.
#include <charconv>
#include <string>

namespace eng {

// std::from_chars(first, last, out) with chars_format::general: optional '-', digits with an
// optional fraction and exponent, or inf/infinity/nan; no leading '+' or spaces. `out` is left
// as it was on an error.
std::from_chars_result ParseFloat(const char* first, const char* last, double& out);
std::from_chars_result ParseFloat(const char* first, const char* last, float& out);

// The shortest text that reads back as `v`, in scientific form as
// std::to_chars(chars_format::scientific) writes it: "1e+15", "-2.5e-07", "inf", "nan".
std::string ShortestScientific(double v);

namespace numtext {
// The strtod path, built everywhere so the desktop tests cover what the web build runs.
std::from_chars_result ParseFloatFallback(const char* first, const char* last, double& out);
std::from_chars_result ParseFloatFallback(const char* first, const char* last, float& out);
}  // namespace numtext

}  // namespace eng
