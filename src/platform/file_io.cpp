#include "platform/file_io.h"

#include "platform/save_temporary.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumo {

namespace {

// The longest chain of symbolic links followed before giving up, as the system's own limit.
constexpr int kMaxLinkHops = 40;
// Tries at a temporary name that is not taken yet.
constexpr int kMaxNameTries = 16;

// "cannot read data/56109: No such file or directory": the action, the file and the reason.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path,
                       std::string_view reason) {
    throw std::runtime_error("cannot " + std::string(action) + " " + path.string() + ": " +
                             std::string(reason));
}

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error) {
    Fail(action, path, std::strerror(error));
}

// Refuses anything but a regular file, with the reason a folder gets from the system itself.
void RequireRegularFile(const struct stat& info, const std::filesystem::path& path) {
    if (S_ISDIR(info.st_mode)) {
        Fail("read", path, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        Fail("read", path, "not a regular file");
    }
}

// A descriptor opened for reading, closed when it goes out of scope.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) {
            close(fd);
        }
    }
    const int fd;
};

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

// The file that a write to `path` lands in: `path` itself, or the end of its chain of
// symbolic links (which need not exist yet).
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
            return target;
        }
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) {
            Fail("write", path, error.value());
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    Fail("write", path, ELOOP);
}

// A temporary file of ours, newly created in `folder`: its name and its open descriptor.
struct Temporary {
    std::filesystem::path path;
    int fd = -1;
};

Temporary CreateTemporary(const std::filesystem::path& folder, mode_t mode,
                          const std::filesystem::path& path) {
    static thread_local std::mt19937 chance{std::random_device{}()};
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        Temporary temporary;
        temporary.path = folder / SaveTemporaryName(getpid(), chance());
        temporary.fd = open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temporary.fd >= 0) {
            return temporary;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    Fail("write", path, errno);
}

} // namespace

void ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path target = LinkTarget(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    RemoveStaleSaveTemporaries(folder);

    // An existing file keeps its permission bits; a new one gets the usual 0666 less the
    // process's umask, as open() gives it.
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    const Temporary temporary = CreateTemporary(folder, replacing ? 0600 : 0666, path);
    int error = 0;
    if ((replacing && fchmod(temporary.fd, old.st_mode & 07777) != 0) ||
        !WriteAll(temporary.fd, contents) || fsync(temporary.fd) != 0) {
        error = errno;
    }
    if (close(temporary.fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.path.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.path.c_str());
        Fail("write", path, error);
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    // A FIFO would block open() until a writer comes: look before opening, and open
    // without waiting in case the name was swapped for another kind of file in between.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        Fail("read", path, errno);
    }
    RequireRegularFile(info, path);
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0 || fstat(file.fd, &info) != 0) {
        Fail("read", path, errno);
    }
    RequireRegularFile(info, path);
    std::string contents;
    if (fcntl(file.fd, F_SETFL, fcntl(file.fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !ReadAll(file.fd, contents)) {
        Fail("read", path, errno);
    }
    return contents;
}

bool SomethingIsAt(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

} // namespace vellumo
