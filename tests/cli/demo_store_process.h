#pragma once

#include <string>
#include <sys/types.h>

namespace vellumo::testing {

// Runs build/vellumo-demo-store on a free loopback port for the life of the object.
class DemoStoreProcess {
public:
    DemoStoreProcess();
    ~DemoStoreProcess();
    DemoStoreProcess(const DemoStoreProcess&) = delete;
    DemoStoreProcess& operator=(const DemoStoreProcess&) = delete;

    // "http://127.0.0.1:PORT"
    const std::string& origin() const { return m_origin; }

private:
    pid_t m_pid = -1;
    std::string m_origin;
};

} // namespace vellumo::testing
