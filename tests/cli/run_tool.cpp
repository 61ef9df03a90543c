/*
 * Runs the command-line tool at VELLUMO_CLI_PATH as a child process with the given arguments and
 * no shell. Its standard output and error go into two fresh temporary files. After the child ends,
 * both files are read back into a ToolResult together with the exit code, and then removed.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace vellumo::testing {

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ToolResult RunCli(const std::vector<std::string>& args) {
    // mkstemp overwrites the XXXXXX in place, so these arrays then hold the real file names that
    // are later read and unlinked.
    char outPath[] = "/tmp/vellumo-cli-out-XXXXXX";
    char errPath[] = "/tmp/vellumo-cli-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    if (outFd < 0 || errFd < 0) {
        throw std::runtime_error("cannot create output files");
    }

    std::vector<char*> argv;
    std::string program = VELLUMO_CLI_PATH;
    argv.push_back(program.data());
    // posix_spawn takes non-const char pointers, so the const arguments are copied first, and the
    // copies must outlive the spawn call.
    std::vector<std::string> copies = args;
    for (auto& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);

    ToolResult result;
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // status stays -1 when spawning fails or when the child ends by a signal rather than by
        // exiting.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    unlink(outPath);
    unlink(errPath);
    return result;
}

} // namespace vellumo::testing
