#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<uint64_t> frames;
    std::optional<double> seconds;
    std::string savePath;  // empty: the user's data directory
    std::string assetDir;  // empty: found next to the executable, else the build tree
    std::string logPath;   // empty: next to the save file
    std::optional<uint64_t> seed;
    int64_t clockOffset = 0;  // seconds added to the wall clock (developer option)
    double timeScale = 1.0;
    bool dev = false;
    std::string script;      // timed presses and drags (tests, regression runs)
    std::string shotsDir;    // where the script's shot commands write (windowed runs)
    std::string exportSave;  // write the save store as JSON here, then quit
    std::string importSave;  // replace the save store with this JSON document, then quit
    std::string screenshot;  // windowed: write the last frame here and quit
    int fps = 0;             // 0: the display's rate
    std::string statsPath;   // at quit: what the studio did, as one JSON object
    std::string uiDump;      // at quit: the open windows and their buttons as JSON
    // Headless: at each script shot, lay out and check every open window.
    std::string layoutCheck;
    std::string pseudoLang;  // developer: "de" or "cjk" test texts in place of the lookup
    int lang = -1;  // --lang: the language to start in (a platform code), -1: the saved one
    int width = 1280;
    int height = 720;
    bool portrait = false;
    std::optional<int> msaa;  // multisampling of the window (0 = none)
    std::string error;        // set when the command line is bad
};

Options ParseOptions(int argc, char** argv);
const char* UsageText();
// The running program's own file (for finding what is installed beside it).
std::string ExecutablePath(const char* argv0);
