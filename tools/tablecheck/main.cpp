// tablecheck [--assets DIR] [--source DIR] [--keys]: loads the reference tables of
// DIR/refdata with the game's loader, checks them and prints one line per violation (table,
// row, column); exit code 1 on any. Then the language table against the texts the game shows
// (templates, shown table columns, keys in the code under --source): what each language
// lacks is listed as warnings, not counted as violations. --keys prints those texts instead,
// one line each: the key, a tab, where it is used.
#include <cstdio>
#include <filesystem>
#include <string>

#include "LangKeys.h"
#include "TableCheck.h"
#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "refdata/LanguageColumns.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefLanguage.h"

namespace {

// One line for the list: line breaks and tabs written as the table writes them.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s)
        out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    return out;
}

void PrintLacks(const LangKeys& keys) {
    size_t noRow = 0, lacking = 0;
    for (const auto& [key, where] : keys.Keys())
        if (!RefLanguage::cacheMap().Contains(key)) {
            std::printf("warning: no language row for \"%s\" (%s)\n", Escaped(key).c_str(),
                        where.begin()->c_str());
            ++noRow;
        }
    for (size_t slot = 1; slot < LanguageColumns::kCount; ++slot) {
        const auto& lang = LanguageColumns::kAll[slot];
        size_t n = 0;
        for (const auto& [key, where] : keys.Keys())
            if (RefLanguage::cacheMap().Contains(key) &&
                RefLanguage::Cell(lang.code, key).empty()) {
                std::printf("warning: %s lacks \"%s\" (%s)\n", std::string(lang.column).c_str(),
                            Escaped(key).c_str(), where.begin()->c_str());
                ++n;
            }
        lacking += n;
        if (n > 0)
            std::printf("warning: %s (%s) lacks %zu of %zu texts\n",
                        std::string(lang.column).c_str(), std::string(lang.english).c_str(), n,
                        keys.Keys().size());
    }
    if (noRow == 0 && lacking == 0)
        std::printf("tablecheck: every language has all %zu texts the game shows\n",
                    keys.Keys().size());
    else
        std::printf("tablecheck: %zu text(s) without a language row, %zu missing translation(s)\n",
                    noRow, lacking);
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = BS_DEFAULT_ASSET_DIR;
    std::string source = BS_GAME_SOURCE_DIR;
    bool listKeys = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--source" && i + 1 < argc) {
            source = argv[++i];
        } else if (a == "--keys") {
            listKeys = true;
        } else {
            std::fprintf(stderr, "usage: tablecheck [--assets DIR] [--source DIR] [--keys]\n");
            return 2;
        }
    }
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    TableCheck check;
    const int listener =
        eng::Log::AddListener([&check](eng::LogLevel level, std::string_view text) {
            if (level != eng::LogLevel::Info) check.AddLoadError(std::string(text));
        });
    LocalAssetMgr::Instance().SetRoot(assets);
    RefDataMgr::Instance().LoadAll();
    eng::Log::RemoveListener(listener);

    LangKeys keys;
    keys.ScanTemplates(assets);
    keys.ScanTables();
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec))
        keys.ScanSources(source);
    else
        std::printf("warning: no source folder %s; the code's own texts are not listed\n",
                    source.c_str());
    if (listKeys) {
        for (const auto& [key, where] : keys.Keys()) {
            std::string places;
            for (const auto& w : where)
                places += (places.empty() ? "" : ", ") + w;
            std::printf("%s\t%s\n", Escaped(key).c_str(), places.c_str());
        }
        return 0;
    }

    check.Run();
    for (const auto& v : check.Violations())
        std::printf("%s row %s column %s: %s\n", v.table.c_str(), v.row.c_str(), v.column.c_str(),
                    v.message.c_str());
    PrintLacks(keys);
    if (!check.Violations().empty()) {
        std::printf("tablecheck: %zu violation(s) in %s/refdata\n", check.Violations().size(),
                    assets.c_str());
        return 1;
    }
    std::printf("tablecheck: every rule holds for the 17 tables in %s/refdata\n", assets.c_str());
    return 0;
}
