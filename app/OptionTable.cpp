#include "OptionTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
constexpr std::array kRows = {
    OptionRow{"-h, --help", "", "list the options and quit"},
    OptionRow{"--headless", "", "run without a window (fixed 60 Hz step, at full speed)"},
    OptionRow{"--frames", "N", "run N frames, then quit"},
    OptionRow{"--seconds", "S", "run S seconds of game time, then quit"},
    OptionRow{"--save", "PATH", "save file (default ~/.local/share/bridal-studio/save.db)"},
    OptionRow{"--export-save", "FILE", "write the save as one JSON document, then quit"},
    OptionRow{"--import-save", "FILE",
              "check a JSON document and make it the save (the old one is kept as a backup), "
              "then quit"},
    OptionRow{"--assets", "DIR",
              "asset folder (default: ../share/bridal-studio next to the program, else the "
              "build tree it was built in)"},
    OptionRow{"--log", "FILE", "log file (default: bridal-studio.log next to the save)"},
    OptionRow{"--seed", "N", "seed of the game's random stream (replayable runs)"},
    OptionRow{"--time-scale", "X", "game speed factor (default 1)"},
    OptionRow{"--clock-offset", "SECS", "shift the wall clock (developer option; may be negative)"},
    OptionRow{"--dev", "", "developer console (F1) in release builds"},
    OptionRow{"--script", "FILE", "play timed presses, drags and releases from FILE"},
    OptionRow{"--shots", "DIR", "windowed: the folder for the script's shot screenshots"},
    OptionRow{"--screenshot", "FILE", "write the last of --frames N frames (default 30) as PNG"},
    OptionRow{"--stats", "FILE", "at quit, write what the studio did as one JSON object"},
    OptionRow{"--ui-dump", "FILE", "at quit, write the open windows and buttons as JSON"},
    OptionRow{"--layout-check", "FILE",
              "headless: at each script shot, lay the open windows out in every language at "
              "1280x720 and 720x1280 and list overflowing, too small and raw texts in FILE"},
    OptionRow{"--pseudo-lang", "de|cjk", "test texts a third longer (de) or in Chinese (cjk)"},
    OptionRow{"--lang", "L",
              "start in language L (en, de, zh-Hans, zh-Hant, ja, ko, th, ru, vi, ...; or its "
              "English name) and keep it as the choice"},
    OptionRow{"--width", "W", "window width in points (default 1280)"},
    OptionRow{"--height", "H",
              "window height in points (default 720); taller than wide is portrait"},
    OptionRow{"--portrait", "", "a window taller than wide"},
    OptionRow{"--fps", "N", "frames a second (default: the display's rate)"},
    OptionRow{"--msaa", "N", "multisampling samples of the window (default 0 = off)"},
};
constexpr size_t kTextColumn = 23;
}  // namespace

std::span<const OptionRow> OptionTable::Rows() {
    return kRows;
}

const char* OptionTable::Note() {
    return "Without --headless the game opens a window; with no display it runs headless.";
}

std::string OptionTable::HelpText(size_t width) {
    // Below the text column plus a word there is no room to wrap into.
    width = std::max(width, kTextColumn + 20);
    std::string out = "Usage: bridal-studio [options]\n";
    for (const OptionRow& row : kRows) {
        std::string line = std::string("  ") + row.names;
        if (*row.value) line += std::string(" ") + row.value;
        line.append(line.size() < kTextColumn ? kTextColumn - line.size() : 1, ' ');
        size_t start = line.size();
        std::string_view rest = row.text;
        while (!rest.empty()) {
            size_t room = width - start;
            size_t cut = rest.size();
            if (cut > room) {
                cut = rest.rfind(' ', room);
                if (cut == std::string_view::npos || cut == 0) cut = rest.find(' ');
                if (cut == std::string_view::npos) cut = rest.size();
            }
            line.append(rest.substr(0, cut));
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
            out += line + "\n";
            line.assign(kTextColumn, ' ');
            start = kTextColumn;
        }
    }
    return out + Note() + "\n";
}
