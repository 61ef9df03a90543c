#include "platform/file_io.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace vellumo {
namespace {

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
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder.Path() / "56109", "No such file or directory"},
        {folder.Path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(c.path); }),
                  "cannot read " + c.path.string() + ": " + c.reason);
    }
}

} // namespace
} // namespace vellumo
