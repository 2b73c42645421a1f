// icongen: draws the icon set into <out>/<pack>/<name>.png (128 x 128, straight alpha).
//   icongen [out]            the sprites (default: assets/Atlas of the source tree)
//   icongen --hicolor <dir>  the game's icon as <dir>/<N>x<N>/apps/bridal-studio.png in the
//                            hicolor theme sizes, for the desktop launcher
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Icons.h"

namespace {

bool Write(const Raster& r, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (r.WritePng(file.string())) return true;
    std::fprintf(stderr, "icongen: cannot write %s\n", file.string().c_str());
    return false;
}

int WriteHicolor(const std::string& dir) {
    int failed = 0;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        Raster r(size);
        AppIcon(r);
        const std::string n = std::to_string(size);
        failed +=
            Write(r, std::filesystem::path(dir) / (n + "x" + n) / "apps" / "bridal-studio.png") ? 0
                                                                                                : 1;
    }
    if (!failed) std::printf("icongen: launcher icons written to %s\n", dir.c_str());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--hicolor") == 0) {
        if (argc != 3) {
            std::fprintf(stderr, "usage: icongen --hicolor <dir>\n");
            return 2;
        }
        return WriteHicolor(argv[2]);
    }
    const std::string out = argc > 1 ? argv[1] : BS_ICON_DIR;
    int written = 0, failed = 0;
    for (const IconDef& icon : AllIcons()) {
        Raster r(128);
        icon.draw(r);
        if (Write(r, std::filesystem::path(out) / (icon.path + ".png")))
            ++written;
        else
            ++failed;
    }
    std::printf("icongen: %d icons written to %s\n", written, out.c_str());
    return failed ? 1 : 0;
}
