#include "platform/file_io.h"

#include "fifo_writer.h"
#include "platform/save_temporary.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vellumo {
namespace {

using testing::FifoWriter;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The message of the error that `work` throws, or "" when it throws none.
template <typename Work> std::string ErrorOf(Work&& work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(FileIoTest, ReplacesTheWholeFileAndReadsBackEveryByte) {
    TempFolder folder;
    const auto path = folder.Path() / "56109";
    WriteFile(path, "an older and longer text\r\n");
    const std::string bytes("a\0b\r\n\xFF\x81", 7);
    ReplaceFileContents(path, bytes);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    ReplaceFileContents(path, "");
    EXPECT_EQ(ReadWholeFile(path), "");
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "a temporary file was left behind";
}

TEST(FileIoTest, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto path = folder.Path() / "56109";
    WriteFile(path, "old\r\n");
    // As root, permissions stop no write: a file size limit does. Writing past it fails
    // with EFBIG (the signal it would raise is ignored).
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limited);
    const std::string error = ErrorOf([&] { ReplaceFileContents(path, std::string(2000, 'a')); });
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(error, "cannot write " + path.string() + ": File too large");
    EXPECT_EQ(ReadFile(path), "old\r\n");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(FileIoTest, AReadErrorNamesTheFileAndTheReason) {
    TempFolder folder;
    // Whatever is not a regular file is refused without waiting: a FIFO that would be read
    // gives its bytes here instead of blocking.
    FifoWriter fifo(folder.Path() / "fifo", "from the FIFO");
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder.Path() / "56109", "No such file or directory"},
        {folder.Path(), "Is a directory"},
        {folder.Path() / "fifo", "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(c.path); }),
                  "cannot read " + c.path.string() + ": " + c.reason);
    }
    EXPECT_EQ(fifo.Readers(), 0);
}

TEST(FileIoTest, ReadsAFileThroughASymbolicLink) {
    TempFolder folder;
    WriteFile(folder.Path() / "56109", "one\r\n");
    std::filesystem::create_symlink("56109", folder.Path() / "link");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "link"), "one\r\n");
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(FileIoTest, AReplacedFileKeepsItsPermissionBits) {
    TempFolder folder;
    const auto path = folder.Path() / "56109";
    for (const mode_t mode : {0600, 0640, 0755, 0444}) {
        WriteFile(path, "old\r\n");
        chmod(path.c_str(), mode);
        ReplaceFileContents(path, "new\r\n");
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(ReadFile(path), "new\r\n");
    }
    // A new file gets what the process's umask leaves of 0666, as any file it creates.
    const mode_t previous = umask(077);
    ReplaceFileContents(folder.Path() / "new", "x");
    umask(previous);
    EXPECT_EQ(ModeOf(folder.Path() / "new"), 0600u);
}

TEST(FileIoTest, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "lists");
    std::filesystem::create_directory(folder.Path() / "data");
    const auto target = folder.Path() / "lists" / "56109.list";
    WriteFile(target, "old\r\n");
    // data/56109 -> data/hop -> ../lists/56109.list, relative links each.
    std::filesystem::create_symlink("../lists/56109.list", folder.Path() / "data" / "hop");
    std::filesystem::create_symlink("hop", folder.Path() / "data" / "56109");
    ReplaceFileContents(folder.Path() / "data" / "56109", "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "data" / "56109"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "data" / "hop"));
    EXPECT_EQ(ReadFile(target), "new\r\n");
    EXPECT_EQ(FilesIn(folder.Path() / "lists"), 1u);
    EXPECT_EQ(FilesIn(folder.Path() / "data"), 2u);

    // A link to a file that does not exist yet creates that file.
    std::filesystem::create_symlink("../lists/new.list", folder.Path() / "data" / "1160");
    ReplaceFileContents(folder.Path() / "data" / "1160", "first\r\n");
    EXPECT_EQ(ReadFile(folder.Path() / "lists" / "new.list"), "first\r\n");

    // A loop of links is an error that names the file.
    std::filesystem::create_symlink("loop", folder.Path() / "loop");
    EXPECT_EQ(ErrorOf([&] { ReplaceFileContents(folder.Path() / "loop", "x"); }),
              "cannot write " + (folder.Path() / "loop").string() +
                  ": Too many levels of symbolic links");
}

TEST(FileIoTest, ReplacesAFileWhoseNameHasTheLongestLengthAllowed) {
    TempFolder folder;
    const auto path = folder.Path() / std::string(255, 'n');
    ReplaceFileContents(path, "first");
    ReplaceFileContents(path, "second");
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

TEST(FileIoTest, ASaveRemovesTheStaleTemporariesOfEarlierSaves) {
    TempFolder folder;
    const auto hoursAgo = [](int hours) {
        return std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours);
    };
    const struct {
        std::string name;
        int hoursOld;
        bool removed;
    } cases[] = {
        {SaveTemporaryName(EndedProcess(), 0x1234abcd), 0, true}, // its writer was killed
        {SaveTemporaryName(getpid(), 0x00000001), 0, false},      // a save in progress
        {SaveTemporaryName(getpid(), 0x00000002), 2, true},       // its writer's id was reused
        {"56109.Ab3dE9", 5, false},                               // not one of ours
        {SaveTemporaryName(EndedProcess(), 0x1234abcd) + "x", 5, false},
        {SaveTemporaryName(EndedProcess(), 0x1234abcd).substr(1), 5, false},
    };
    for (const auto& c : cases) {
        WriteFile(folder.Path() / c.name, std::string(1000, 'x'));
        std::filesystem::last_write_time(folder.Path() / c.name, hoursAgo(c.hoursOld));
    }
    // A folder with a temporary's name is not ours either.
    const auto folderLikeOurs = folder.Path() / SaveTemporaryName(EndedProcess(), 7);
    std::filesystem::create_directory(folderLikeOurs);

    ReplaceFileContents(folder.Path() / "56109", "new\r\n");
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder.Path() / c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folderLikeOurs));
    EXPECT_EQ(ReadFile(folder.Path() / "56109"), "new\r\n");
}

} // namespace
} // namespace vellumo
