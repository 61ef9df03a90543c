#include "demo_store_process.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vellumo::demo {

DemoStoreProcess::DemoStoreProcess(const std::string& program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string programCopy = program;
    std::string portOption = "--port";
    std::string anyPort = "0";
    char* argv[] = {programCopy.data(), portOption.data(), anyPort.data(), nullptr};
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read returns 0 if the child exits before printing a
    // newline, instead of blocking.
    close(pipeFds[1]);
    // The first line names the address once the store accepts requests.
    std::string line;
    char c = 0;
    while (spawned == 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    close(pipeFds[0]);
    const size_t at = line.find("http://");
    if (spawned != 0 || at == std::string::npos) {
        throw std::runtime_error("the demo store did not start: " + line);
    }
    origin_ = line.substr(at);
}

DemoStoreProcess::~DemoStoreProcess() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

} // namespace vellumo::demo
