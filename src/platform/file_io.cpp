#include "platform/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumo {

namespace {

// "cannot read data/56109: No such file or directory": the action, the file and the
// system's reason.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error) {
    throw std::runtime_error("cannot " + std::string(action) + " " + path.string() + ": " +
                             std::strerror(error));
}

bool ReadAll(int fd, std::string& contents) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

void ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) {
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Fail("write", path, errno);
    }
    // mkstemp makes the file private; a list file is an ordinary readable file.
    int error = 0;
    if (fchmod(fd, 0644) != 0 || !WriteAll(fd, contents) || fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("read", path, errno);
    }
    std::string contents;
    const bool whole = ReadAll(fd, contents);
    const int error = errno;
    close(fd);
    if (!whole) {
        Fail("read", path, error);
    }
    return contents;
}

} // namespace vellumo
