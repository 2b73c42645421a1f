#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <type_traits>

#include "engine/base/NumberText.h"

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
    return "Usage: bridal-studio [options]\n"
           "  --help               show this text\n"
           "  --headless           run without a window (fixed 60 Hz step, as fast as possible)\n"
           "  --frames N           run N frames, then quit\n"
           "  --seconds S          run S seconds of game time, then quit\n"
           "  --save PATH          save file (default: ~/.local/share/bridal-studio/save.db)\n"
           "  --export-save FILE   write the save as one JSON document, then quit\n"
           "  --import-save FILE   check a JSON document and make it the save (the old one is\n"
           "                       kept as a backup), then quit\n"
           "  --assets DIR         asset folder (default: ../share/bridal-studio next to the\n"
           "                       program, else the build tree it was built in)\n"
           "  --log FILE           log file (default: bridal-studio.log next to the save file)\n"
           "  --seed N             seed of the game's random stream (replayable runs)\n"
           "  --time-scale X       game speed factor (default 1)\n"
           "  --clock-offset SECS  shift the wall clock (developer option; may be negative)\n"
           "  --dev                developer console (F1) in release builds\n"
           "  --script FILE        play timed presses, drags and releases from FILE\n"
           "  --shots DIR          windowed: write the screenshots the script asks for to DIR\n"
           "  --screenshot FILE    render (--frames N, default 30) frames, write the last as PNG\n"
           "  --stats FILE         at quit, write what the studio did as one JSON object\n"
           "  --ui-dump FILE       at quit, write the open windows and their buttons as JSON\n"
           "  --pseudo-lang de|cjk test texts a third longer (de) or in Chinese (cjk)\n"
           "  --lang L             start in language L (en, de, zh-Hans, zh-Hant, ja, ko, th,\n"
           "                       ru, vi, ...; or its English name) and keep it as the choice\n"
           "  --width W --height H window size in points (default 1280 x 720)\n"
           "  --portrait           a window taller than wide\n"
           "  --fps N              frames a second (default: the display's rate)\n"
           "  --msaa N             multisampling samples of the window (default 0 = off)\n"
           "Without --headless the game opens a window; with no display it runs headless.\n";
}

std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.string();
    if (!argv0 || std::string_view(argv0).find('/') == std::string_view::npos) return {};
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
