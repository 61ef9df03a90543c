/*
 * Checks ProgramFolder: the folder of the running executable by default, or VELLUMO_HOME when set,
 * ending in a separator either way; TearDown clears the variable so no test's setting reaches the
 * next.
 */
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vellumo {
namespace {

class ProgramFolderTest : public testing::Test {
protected:
    void TearDown() override { unsetenv("VELLUMO_HOME"); }
};

TEST_F(ProgramFolderTest, IsTheExecutablesFolderByDefault) {
    unsetenv("VELLUMO_HOME");
    const auto expected = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(ProgramFolder(), expected.string() + "/");
}

TEST_F(ProgramFolderTest, EnvironmentOverridesAndEndsInSeparator) {
    setenv("VELLUMO_HOME", "/tmp/vellumo-home", 1);
    EXPECT_EQ(ProgramFolder(), "/tmp/vellumo-home/");
    setenv("VELLUMO_HOME", "/tmp/other/", 1);
    EXPECT_EQ(ProgramFolder(), "/tmp/other/");
}

TEST_F(ProgramFolderTest, EmptyOverrideIsIgnored) {
    setenv("VELLUMO_HOME", "", 1);
    // Appending a separator to an empty value would give just "/", which must not be the answer.
    EXPECT_NE(ProgramFolder(), "/");
}

} // namespace
} // namespace vellumo
