#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <type_traits>

#include "engine/base/NumberText.h"

#include "OptionTable.h"
#include "refdata/LanguageColumns.h"

namespace {
template <typename T>
bool ParseNum(std::string_view s, T& out) {
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<T>)
        r = eng::ParseFloat(s.data(), s.data() + s.size(), out);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

const char* UsageText() {
    static const std::string text = OptionTable::HelpText();
    return text.c_str();
}

std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.string();
    // A bare name was found through PATH, so resolving it against the current folder could give a
    // wrong file; the empty result means the path is unknown.
    if (!argv0 || std::string_view(argv0).find('/') == std::string_view::npos) return {};
    // Relative to the current folder, so this must run before anything changes it.
    const auto p = std::filesystem::absolute(argv0, ec);
    return ec ? std::string() : p.string();
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                o.error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--frames") {
            uint64_t n = 0;
            if (!value(v)) break;
            if (!ParseNum(v, n)) o.error = "--frames wants a whole number, not " + std::string(v);
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) break;
            // More than a century of game time is a typing error (and overflowed the frame
            // count).
            if (!ParseNum(v, s) || !std::isfinite(s) || s < 0 || s > 100.0 * 365 * 86400)
                o.error =
                    "--seconds wants a number of seconds up to a century, not " + std::string(v);
            o.seconds = s;
        } else if (a == "--time-scale") {
            if (!value(v)) break;
            if (!ParseNum(v, o.timeScale) || !std::isfinite(o.timeScale) || o.timeScale < 0)
                o.error = "--time-scale wants a number >= 0, not " + std::string(v);
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v)) break;
            if (!ParseNum(v, n)) o.error = "--seed wants a whole number, not " + std::string(v);
            o.seed = n;
        } else if (a == "--clock-offset") {
            if (!value(v)) break;
            // Within a thousand years, so the offset in milliseconds cannot overflow.
            if (!ParseNum(v, o.clockOffset) || o.clockOffset > 1000LL * 365 * 86400 ||
                o.clockOffset < -1000LL * 365 * 86400)
                o.error = "--clock-offset wants whole seconds within a thousand years, not " +
                          std::string(v);
        } else if (a == "--fps") {
            int n = 0;
            if (!value(v)) break;
            if (!ParseNum(v, n) || n < 1 || n > 1000)
                o.error = "--fps wants frames a second from 1 to 1000, not " + std::string(v);
            o.fps = n;
        } else if (a == "--msaa") {
            int n = 0;
            if (!value(v)) break;
            if (!ParseNum(v, n) || n < 0 || n > 16)
                o.error = "--msaa wants 0 to 16 samples, not " + std::string(v);
            o.msaa = n;
        } else if (a == "--portrait") {
            o.portrait = true;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            if (!value(v)) break;
            if (!ParseNum(v, n) || n < 64 || n > 8192)
                o.error = std::string(a) + " wants a size from 64 to 8192, not " + std::string(v);
            (a == "--width" ? o.width : o.height) = n;
        } else if (a == "--script") {
            if (!value(v)) break;
            o.script = v;
        } else if (a == "--shots") {
            if (!value(v)) break;
            if (v.empty()) {
                o.error = "--shots needs a folder";
                break;
            }
            o.shotsDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (a == "--export-save" || a == "--import-save") {
            if (!value(v)) break;
            if (v.empty()) {
                o.error = std::string(a) + " needs a file name";
                break;
            }
            (a == "--export-save" ? o.exportSave : o.importSave) = v;
        } else if (a == "--stats") {
            if (!value(v)) break;
            o.statsPath = v;
        } else if (a == "--pseudo-lang") {
            if (!value(v)) break;
            o.pseudoLang = v;
            if (o.pseudoLang != "de" && o.pseudoLang != "cjk")
                o.error = "--pseudo-lang wants de or cjk, not " + o.pseudoLang;
        } else if (a == "--lang") {
            if (!value(v)) break;
            o.lang = LanguageColumns::CodeOf(v);
            if (o.lang < 0) o.error = "--lang knows no language " + std::string(v);
        } else if (a == "--ui-dump") {
            if (!value(v)) break;
            o.uiDump = v;
        } else if (a == "--layout-check") {
            if (!value(v)) break;
            o.layoutCheck = v;
        } else if (a == "--save") {
            if (!value(v)) break;
            if (v.empty()) {
                o.error = "--save needs a file name";
                break;
            }
            o.savePath = v;
        } else if (a == "--assets") {
            if (!value(v)) break;
            o.assetDir = v;
        } else if (a == "--log") {
            if (!value(v)) break;
            o.logPath = v;
        } else {
            o.error = "unknown option " + std::string(a);
        }
        if (!o.error.empty()) break;
    }
    // A size taller than wide asks for portrait as --portrait does (it was turned on its side).
    if (o.height > o.width) o.portrait = true;
    return o;
}
