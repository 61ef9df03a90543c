#pragma once

#include <string>
#include <sys/types.h>

namespace vellumo::demo {

// Runs the demo store program on a free loopback port for the life of the object (for
// tests and benchmarks). Throws std::runtime_error when it does not start.
class DemoStoreProcess {
public:
    explicit DemoStoreProcess(const std::string& program);
    ~DemoStoreProcess();
    DemoStoreProcess(const DemoStoreProcess&) = delete;
    DemoStoreProcess& operator=(const DemoStoreProcess&) = delete;

    // "http://127.0.0.1:PORT"
    const std::string& Origin() const { return origin_; }

private:
    pid_t pid_ = -1;
    std::string origin_;
};

} // namespace vellumo::demo
