// uicheck [--assets DIR] [--declare TEMPLATE=PATH[:Component],...]: loads every template
// under DIR and prints one line per problem (file, place in the template, what is wrong):
// unknown keys, unknown component types, missing sprites, and children that the game's window
// and view classes bind but the template lacks. --declare adds bound children for a template
// (a fixture, or a template checked before its class exists). Exit code 1 on any problem, 2 on
// a bad command line.
#include <cstdio>
#include <string>
#include <vector>

#include "UiCheck.h"
#include "boot/GameComponents.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"

namespace {

bool ParseDeclaration(const std::string& arg, std::string& name, std::vector<std::string>& paths) {
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    name = arg.substr(0, eq);
    std::string rest = arg.substr(eq + 1);
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t comma = rest.find(',', start);
        const std::string p =
            rest.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!p.empty()) paths.push_back(p);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !paths.empty();
}

void RegisterComponents() {
    eng::RegisterEngineComponents();
    RegisterGameComponents();
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = BS_DEFAULT_ASSET_DIR;
    std::vector<std::pair<std::string, std::vector<std::string>>> extra;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--declare" && i + 1 < argc) {
            std::string name;
            std::vector<std::string> paths;
            if (!ParseDeclaration(argv[++i], name, paths)) {
                std::fprintf(stderr, "uicheck: --declare wants TEMPLATE=PATH[:Component][,...]\n");
                return 2;
            }
            extra.emplace_back(std::move(name), std::move(paths));
        } else {
            std::fprintf(
                stderr,
                "usage: uicheck [--assets DIR] [--declare TEMPLATE=PATH[:Component][,...]]\n");
            return 2;
        }
    }
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    RegisterComponents();

    // The declarations view the strings of `extra`, which outlives the check.
    UiCheck::Declarations declared;
    for (auto& [name, paths] : extra)
        for (auto& p : paths) {
            const size_t colon = p.find(':');
            const std::string_view whole(p);
            declared[name].push_back({whole.substr(0, colon), colon == std::string::npos
                                                                  ? std::string_view{}
                                                                  : whole.substr(colon + 1)});
        }

    // Templates name animator controllers, read from <assets>/anim.
    eng::Engine::Get().System<eng::AnimatorSystem>().SetAssetRoot(assets);
    UiCheck check(assets, std::move(declared));
    const bool ok = check.Run();
    for (auto& p : check.Problems())
        std::printf("%s: %s%s%s\n", p.file.c_str(), p.where.c_str(), p.where.empty() ? "" : ": ",
                    p.message.c_str());
    if (!ok) {
        std::printf("uicheck: %zu problem(s) in %d template(s) under %s\n", check.Problems().size(),
                    check.TemplateCount(), assets.c_str());
        return 1;
    }
    std::printf("uicheck: %d template(s) under %s are sound\n", check.TemplateCount(),
                assets.c_str());
    return 0;
}
