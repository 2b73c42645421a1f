// scenegen: writes the shop, character and prop templates under assets/Prefab.
//   scenegen ASSET_DIR           write every template
//   scenegen --check ASSET_DIR   exit 1 (naming the files) when a checked-in template differs
// The output is checked in, so the game needs no generation step; CI runs --check.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FigureBuilder.h"
#include "ShopBuilder.h"

namespace {

// Writing and checking both go through the same text, so a freshly written file passes --check as
// long as the builders give the same result each run.
struct Output {
    std::string path;  // under the asset directory
    std::string text;
};

// The one-space indent and the closing newline are part of what --check compares, so changing
// either makes every checked-in template stale until it is written again.
std::string Text(const Node& n) {
    return n.ToJson().dump(1) + "\n";
}

Node Gem() {
    Node g("gem");
    g.Shape("Stone", "gem", {0, 0, 0}, {0.16, 0.16, 0.16}, "#5B8DEF");
    g.Add("Shine")
        .At({0.03, 0.05, -0.05})
        .Scale({0.04, 0.04, 0.04})
        .Mesh("sphere", "#FFFFFF", true);
    return g;
}

Node FlyText() {
    Node f("FlyTxt");
    f.Add("Text (TMP)")
        .Comp({{"type", "WorldLabel"},
               {"text", "+0"},
               {"height", 0.95},
               {"minPoints", 18},
               {"maxPoints", 34},
               {"color", "#FFE066"},
               {"outline", "#4A2040"}});
    f.Add("FX_money").Comp({{"type", "ParticleSystem"}, {"preset", "sparkles"}});
    return f;
}

// Builds all templates in memory before main touches the disk. A new template has to be pushed
// here to be both written and checked.
std::vector<Output> Everything() {
    std::vector<Output> out;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Factory_" + std::to_string(i);
        out.push_back({"Prefab/Factory/" + name + ".json", Text(ShopBuilder::Build(name, i))});
    }
    const std::pair<const char*, Node> figures[] = {
        {"Char_bride", FigureBuilder::Bride()},
        {"Char_bridegroom", FigureBuilder::Bridegroom()},
        {"Char_waiter", FigureBuilder::Waiter()},
        {"Char_cameraman", FigureBuilder::Cameraman()},
        {"Char_dresser", FigureBuilder::Dresser()},
    };
    for (const auto& [name, node] : figures)
        out.push_back({std::string("Prefab/Character/") + name + ".json", Text(node)});
    out.push_back({"Prefab/Prop/gem.json", Text(Gem())});
    out.push_back({"Prefab/Particle/FlyTxt.json", Text(FlyText())});
    return out;
}

// A file that is missing or can't be opened reads as an empty string. Text() ends its output in a
// newline, so the two never match and --check reports the file as out of date.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Returns 0 on success, 1 for a stale or unwritable template and 2 for wrong arguments. The flag
// may stand before or after the directory; a second directory or an unknown option ends in the
// usage text.
int main(int argc, char** argv) {
    bool check = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--check")
            check = true;
        else if (dir.empty() && !a.empty() && a[0] != '-')
            dir = a;
        else {
            std::fprintf(stderr, "usage: scenegen [--check] ASSET_DIR\n");
            return 2;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: scenegen [--check] ASSET_DIR\n");
        return 2;
    }
    int stale = 0;
    for (const Output& o : Everything()) {
        const std::filesystem::path p = std::filesystem::path(dir) / o.path;
        if (check) {
            // A mismatch doesn't end the loop, so one run names every stale file.
            if (Read(p) != o.text) {
                std::fprintf(stderr, "scenegen: %s is out of date; run scenegen %s\n",
                             p.string().c_str(), dir.c_str());
                ++stale;
            }
            continue;
        }
        // The error code keeps create_directories from throwing; if the folder can't be made, the
        // stream below fails to open and that is reported.
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        std::ofstream f(p, std::ios::binary);
        f << o.text;
        if (!f) {
            std::fprintf(stderr, "scenegen: cannot write %s\n", p.string().c_str());
            return 1;
        }
    }
    if (!check) std::printf("scenegen: templates written under %s\n", dir.c_str());
    return stale ? 1 : 0;
}
