// vellumo-skin-maker OUTPUT_DIR: draws the bundled skin's images and writes them with its
// description into OUTPUT_DIR, ready for "vellumo-cli skin pack".
#include "default_skin.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vellumo-skin-maker OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& [name, image] : vellumo::skinmaker::DrawDefaultSkin()) {
        if (!image.save(QString::fromStdString((folder / name).string()), "BMP")) {
            std::cerr << "vellumo-skin-maker: cannot write " << (folder / name).string() << "\n";
            return 1;
        }
    }
    std::ofstream description(folder / "skin.ini", std::ios::binary | std::ios::trunc);
    description << vellumo::skinmaker::DefaultSkinDescription();
    description.close();
    if (!description) {
        std::cerr << "vellumo-skin-maker: cannot write " << (folder / "skin.ini").string() << "\n";
        return 1;
    }
    return 0;
}
