#include "fifo_writer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumo::testing {

FifoWriter::FifoWriter(std::filesystem::path path, std::string bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {
    if (mkfifo(path_.c_str(), 0644) != 0) {
        throw std::runtime_error("cannot make the FIFO " + path_.string() + ": " +
                                 std::strerror(errno));
    }
    thread_ = std::thread([this] { Serve(); });
}

FifoWriter::~FifoWriter() {
    stopping_ = true;
    thread_.join();
}

void FifoWriter::Serve() {
    // A reader that goes away early must not end the test program by SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!stopping_) {
        // Opening the writing end without waiting fails (ENXIO) while nobody reads.
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        ++readers_;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        for (size_t done = 0; done < bytes_.size();) {
            const ssize_t written = write(fd, bytes_.data() + done, bytes_.size() - done);
            if (written <= 0) {
                break;
            }
            done += static_cast<size_t>(written);
        }
        close(fd);
        // Let this reader see the end of the file before the FIFO takes a writer again.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

} // namespace vellumo::testing
