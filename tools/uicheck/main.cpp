// uicheck [--assets DIR] [--declare TEMPLATE=PATH,PATH...]: loads every template under DIR
// and prints one line per problem (file, path in the template, what is wrong): unknown keys,
// unknown component types, missing sprites, and bound child paths of the game's window and
// view classes that the template lacks. --declare adds a declaration (a fixture, or a template
// checked before its class exists). Exit code 1 on any problem, 2 on a bad command line.
#include <cstdio>
#include <string>
#include <vector>

#include "UiCheck.h"
#include "boot/DeclareBoundPaths.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/host/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"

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
    eng::ui::UiComponents::Register();
    eng::RegisterRenderComponents();
    eng::NavSystem::RegisterComponents();
    eng::AnimatorSystem::RegisterComponents();
    eng::ComponentRegistry::Register<eng::BoxCollider>("BoxCollider");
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
                std::fprintf(stderr, "uicheck: --declare wants TEMPLATE=PATH[,PATH...]\n");
                return 2;
            }
            extra.emplace_back(std::move(name), std::move(paths));
        } else {
            std::fprintf(stderr,
                         "usage: uicheck [--assets DIR] [--declare TEMPLATE=PATH[,PATH...]]\n");
            return 2;
        }
    }
    eng::Log::Init("", true);
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    RegisterComponents();

    eng::BoundPathRegistry bound;
    DeclareBoundPaths(bound);
    // The registry keeps copies, so the views below may go.
    for (auto& [name, paths] : extra) {
        std::vector<std::string_view> views(paths.begin(), paths.end());
        bound.Add(eng::BoundPaths{name, views}, "--declare");
    }

    UiCheck check(assets, bound);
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
