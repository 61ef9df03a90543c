/*
 * Lists the skin files of two folders for the skin menu. Each folder is read on its own and sorted
 * by name, then the second folder's entries are appended unless their name is already present, so
 * a bundled skin wins over an own skin of the same name. FindSkinNamed is the linear lookup by
 * name used for that merge.
 */
#include "app/skin_choices.h"

#include <algorithm>
#include <filesystem>

namespace vellumo {

namespace {

// The regular ".skn" files of a folder in name order.
std::vector<SkinChoice> SkinsIn(const std::string& folder) {
    std::vector<SkinChoice> skins;
    std::error_code error;
    // The error-code overloads keep a missing or unreadable folder from throwing: a failed open or
    // step ends the loop with what was gathered so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& path = it->path();
        std::error_code typeError;
        // A path whose type cannot be read counts as not a regular file and is skipped instead of
        // failing the listing.
        if (path.extension() == ".skn" && !path.stem().empty() &&
            std::filesystem::is_regular_file(path, typeError)) {
            skins.push_back({path.stem().string(), path.string()});
        }
    }
    std::sort(skins.begin(), skins.end(),
              [](const SkinChoice& a, const SkinChoice& b) { return a.name < b.name; });
    return skins;
}

} // namespace

std::vector<SkinChoice> FindSkins(const std::string& bundledFolder, const std::string& ownFolder) {
    std::vector<SkinChoice> skins = SkinsIn(bundledFolder);
    // Own skins come after all bundled ones, e.g. bundled {a, c} and own {a, b} give a, c, b.
    for (SkinChoice& own : SkinsIn(ownFolder)) {
        if (FindSkinNamed(skins, own.name) == nullptr) {
            skins.push_back(std::move(own));
        }
    }
    return skins;
}

const SkinChoice* FindSkinNamed(const std::vector<SkinChoice>& skins, const std::string& name) {
    const auto it = std::find_if(skins.begin(), skins.end(),
                                 [&](const SkinChoice& skin) { return skin.name == name; });
    return it == skins.end() ? nullptr : &*it;
}

} // namespace vellumo
