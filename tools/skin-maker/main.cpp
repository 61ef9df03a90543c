// vellumo-skin-maker SKINS_DIR: draws the images of every bundled skin and writes them with
// their descriptions into a folder of SKINS_DIR each (paper, ink, slate), ready for
// "vellumo-cli skin pack".
#include "themed_skin.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool WriteSkin(const vellumo::skinmaker::Theme& theme, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& [name, image] : vellumo::skinmaker::DrawSkinImages(theme)) {
        if (!image.save(QString::fromStdString((folder / name).string()), "BMP")) {
            std::cerr << "vellumo-skin-maker: cannot write " << (folder / name).string() << "\n";
            return false;
        }
    }
    std::ofstream description(folder / "skin.ini", std::ios::binary | std::ios::trunc);
    description << vellumo::skinmaker::SkinDescription(theme);
    description.close();
    if (!description) {
        std::cerr << "vellumo-skin-maker: cannot write " << (folder / "skin.ini").string() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vellumo-skin-maker SKINS_DIR\n";
        return 2;
    }
    for (const vellumo::skinmaker::Theme& theme : vellumo::skinmaker::BundledThemes()) {
        if (!WriteSkin(theme, std::filesystem::path(argv[1]) / theme.folder)) {
            return 1;
        }
    }
    return 0;
}
