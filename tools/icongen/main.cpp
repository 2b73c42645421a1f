// icongen: draws the icon set into <out>/<pack>/<name>.png (128 x 128, straight alpha).
#include <cstdio>
#include <filesystem>
#include <string>

#include "Icons.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : BS_ICON_DIR;
    int written = 0, failed = 0;
    for (const IconDef& icon : AllIcons()) {
        const std::filesystem::path file = std::filesystem::path(out) / (icon.path + ".png");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        Raster r(128);
        icon.draw(r);
        if (r.WritePng(file.string())) {
            ++written;
        } else {
            std::fprintf(stderr, "icongen: cannot write %s\n", file.string().c_str());
            ++failed;
        }
    }
    std::printf("icongen: %d icons written to %s\n", written, out.c_str());
    return failed ? 1 : 0;
}
