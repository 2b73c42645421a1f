// tablecheck [--assets DIR]: loads the reference tables of DIR/refdata with the game's loader,
// checks them and prints one line per violation (table, row, column). Exit code 1 on any.
#include <cstdio>
#include <string>

#include "TableCheck.h"
#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefDataMgr.h"

int main(int argc, char** argv) {
    std::string assets = BS_DEFAULT_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: tablecheck [--assets DIR]\n");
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
    check.Run();
    for (const auto& v : check.Violations())
        std::printf("%s row %s column %s: %s\n", v.table.c_str(), v.row.c_str(), v.column.c_str(),
                    v.message.c_str());
    if (!check.Violations().empty()) {
        std::printf("tablecheck: %zu violation(s) in %s/refdata\n", check.Violations().size(),
                    assets.c_str());
        return 1;
    }
    std::printf("tablecheck: every rule holds for the 16 tables in %s/refdata\n", assets.c_str());
    return 0;
}
