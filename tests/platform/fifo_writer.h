#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace vellumo::testing {

// Makes a FIFO at `path` and, from a thread of its own, serves the readers that open it one
// after the other: each gets `bytes` and then the end of the file. Code that wrongly opens the FIFO
// therefore reads `bytes` instead of waiting for ever, and a test sees the fault as a wrong
// result; code that refuses the FIFO never opens it.
class FifoWriter {
public:
    FifoWriter(std::filesystem::path path, std::string bytes);
    ~FifoWriter();
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    // How many readers have opened the FIFO so far.
    int Readers() const { return readers_; }

private:
    void Serve();

    std::filesystem::path path_;
    std::string bytes_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> readers_{0};
    std::thread thread_;
};

} // namespace vellumo::testing
