#pragma once

#include <string>
#include <vector>

namespace vellumo {

// A skin the skin menu offers: its name (the file name without ".skn") and its file.
struct SkinChoice {
    std::string name;
    std::string path;
    bool operator==(const SkinChoice&) const = default;
};

// The skins of the two skin folders: those bundled with the program first, then those the
// user put into the program folder's "skins" folder; each in name order, and a name met
// again in the second folder (or both folders being one) is listed once. A folder that is
// missing or unreadable offers nothing.
std::vector<SkinChoice> FindSkins(const std::string& bundledFolder, const std::string& ownFolder);

// The choice of that name, or null.
const SkinChoice* FindSkinNamed(const std::vector<SkinChoice>& skins, const std::string& name);

} // namespace vellumo
