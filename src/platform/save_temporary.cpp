/*
 * Names, recognises and clears away save temporaries. SaveTemporaryName builds a fixed-length name
 * that SaveTemporaryWriter parses back to the writer's process id. RemoveStaleSaveTemporaries
 * lists a folder, keeps only regular files whose names parse, and removes those that
 * IsStaleSaveTemporary judges left over from whether the writer still runs and how old the file
 * is.
 */
#include "platform/save_temporary.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumo {

namespace {

constexpr std::string_view kPrefix = ".vellumo-save-";
constexpr size_t kWriterDigits = 10;
constexpr size_t kChanceDigits = 8;
// The prefix's 14 characters, ten digits, a dash and eight hex digits give 33 characters for every
// name.
constexpr size_t kNameLength = kPrefix.size() + kWriterDigits + 1 + kChanceDigits;

bool AllOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// Signal 0 only checks that the process exists; any other failure, such as ESRCH, counts as gone.
bool IsRunning(pid_t process) {
    // EPERM: the process exists but belongs to someone else.
    return kill(process, 0) == 0 || errno == EPERM;
}

} // namespace

std::string SaveTemporaryName(pid_t writer, uint32_t chance) {
    std::string writerText = std::to_string(writer);
    // Pads the id with leading zeros to ten digits, so 4321 becomes 0000004321; the min keeps a
    // longer id from making the count wrap.
    writerText.insert(0, kWriterDigits - std::min(kWriterDigits, writerText.size()), '0');
    char chanceText[kChanceDigits + 1];
    std::snprintf(chanceText, sizeof chanceText, "%08x", static_cast<unsigned>(chance));
    return std::string(kPrefix) + writerText + "-" + chanceText;
}

std::optional<pid_t> SaveTemporaryWriter(std::string_view name) {
    if (name.size() != kNameLength || name.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    const std::string_view writer = name.substr(kPrefix.size(), kWriterDigits);
    const std::string_view dash = name.substr(kPrefix.size() + kWriterDigits, 1);
    const std::string_view chance = name.substr(kPrefix.size() + kWriterDigits + 1);
    if (!AllOf(writer, "0123456789") || dash != "-" || !AllOf(chance, "0123456789abcdef")) {
        return std::nullopt;
    }
    long process = 0;
    const auto [end, error] =
        std::from_chars(writer.data(), writer.data() + writer.size(), process);
    // Rejects an all-zero id and one too large for pid_t.
    if (error != std::errc() || process <= 0 || static_cast<pid_t>(process) != process) {
        return std::nullopt;
    }
    return static_cast<pid_t>(process);
}

bool IsStaleSaveTemporary(bool writerRunning, std::chrono::seconds sinceLastWrite) {
    return !writerRunning || sinceLastWrite > kSaveTemporaryLifetime;
}

void RemoveStaleSaveTemporaries(const std::filesystem::path& folder) {
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int folderFd = dirfd(listing);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const auto writer = SaveTemporaryWriter(entry->d_name);
        // The entry is examined without following symlinks, so a link named like a temporary is
        // skipped, not its target removed.
        struct stat info {};
        if (!writer || fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        // A file dated in the future gives a negative age, so only a gone writer can make it
        // stale.
        const std::chrono::seconds sinceLastWrite(now - info.st_mtime);
        if (IsStaleSaveTemporary(IsRunning(*writer), sinceLastWrite)) {
            unlinkat(folderFd, entry->d_name, 0);
        }
    }
    closedir(listing);
}

} // namespace vellumo
