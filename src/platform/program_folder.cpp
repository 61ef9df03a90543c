/*
 * Works out the program folder, from VELLUMO_HOME or else the running executable's folder, and
 * always ends it in a slash.
 */
#include "platform/program_folder.h"

#include <cstdlib>
#include <filesystem>

namespace vellumo {

std::string ProgramFolder() {
    std::string folder;
    if (const char* home = std::getenv("VELLUMO_HOME"); home != nullptr && *home != '\0') {
        folder = home;
    } else {
        std::error_code error;
        // When /proc/self/exe cannot be read, the current working folder is used instead.
        const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
        folder =
            error ? std::filesystem::current_path().string() : executable.parent_path().string();
    }
    if (folder.empty() || folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

} // namespace vellumo
