#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vellumo::testing {

namespace {

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

std::string LoopbackOrigin(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a peer that has gone away fail instead of raising SIGPIPE;
        // send may write fewer bytes than asked, so the loop resumes where it stopped.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

// A socket listening on 127.0.0.1 with the given queue length; `port` gets its port.
int ListenOnLoopback(int backlog, int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel pick a free port, and getsockname reads back which one was bound.
    const sockaddr_in address = LoopbackAddress(0);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, backlog) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(bound.sin_port);
    return fd;
}

// Waits up to 50 ms for `fd` to become readable, so the serving loop notices a stop.
bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, 50) > 0;
}

} // namespace

LoopbackServer::LoopbackServer(Responder responder) : responder_(std::move(responder)) {
    listenFd_ = ListenOnLoopback(16, port_);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The flag is set before the join because Serve and every wait check it within at most 50 ms;
    // the listening socket is closed only once the thread can no longer use it.
    stopping_ = true;
    thread_.join();
    close(listenFd_);
}

std::string LoopbackServer::Origin() const {
    return LoopbackOrigin(port_);
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::Targets() const {
    std::vector<std::string> targets;
    for (const std::string& request : Requests()) {
        // For "GET /path?q HTTP/1.1", this takes the text between the first two spaces, "/path?q".
        const size_t start = request.find(' ') + 1;
        targets.push_back(request.substr(start, request.find(' ', start) - start));
    }
    return targets;
}

void LoopbackServer::Serve() {
    while (!stopping_) {
        if (!Readable(listenFd_)) {
            continue;
        }
        const int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        // Counted before serving, so Connections includes the connection in progress.
        ++connections_;
        ServeConnection(fd);
        close(fd);
    }
}

void LoopbackServer::ServeConnection(int fd) {
    std::string pending;
    while (!stopping_) {
        // A head is handled only once its blank line has arrived; bytes after it stay in pending
        // as the start of the next request on the same connection.
        const size_t headEnd = pending.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            if (!Readable(fd)) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            // Zero means the client closed and a negative value means an error; either ends the
            // connection.
            if (n <= 0) {
                return;
            }
            pending.append(buffer, static_cast<size_t>(n));
            continue;
        }
        const std::string request = pending.substr(0, headEnd + 4);
        pending.erase(0, headEnd + 4);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const RawResponse response = responder_(request);
        // A stalled answer sends nothing and reads one byte at a time, only to notice the client
        // closing; otherwise it holds the connection until stopping_ is set.
        if (response.stall) {
            char byte;
            while (!stopping_) {
                if (Readable(fd) && recv(fd, &byte, 1, 0) <= 0) {
                    return;
                }
            }
            return;
        }
        // A close response ends the connection after sending, which is how a body without
        // Content-Length is delimited.
        if (!SendPaced(fd, response) || response.close) {
            return;
        }
    }
}

bool LoopbackServer::SendPaced(int fd, const RawResponse& response) {
    // A pieceSize of 0 sends everything as one piece; 10 bytes with pieceSize 4 go out as 4, 4 and
    // 2 bytes, with the pause before the second and third.
    const size_t pieceSize = response.pieceSize == 0 ? response.bytes.size() : response.pieceSize;
    // The first flag is not reset between repeats, so an endless response also pauses before each
    // repeat; an empty body never loops.
    bool first = true;
    do {
        for (size_t at = 0; at < response.bytes.size(); at += pieceSize) {
            if ((!first && !Wait(fd, response.pause)) ||
                !SendAll(fd, response.bytes.substr(at, pieceSize))) {
                return false;
            }
            first = false;
        }
    } while (response.endless && !response.bytes.empty() && !stopping_);
    return !stopping_;
}

bool LoopbackServer::Wait(int fd, std::chrono::milliseconds pause) const {
    const auto until = std::chrono::steady_clock::now() + pause;
    while (!stopping_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left <= left.zero()) {
            return true;
        }
        pollfd entry{fd, POLLIN, 0};
        char byte;
        // The poll is capped at 20 ms so a stop is seen soon. Peeking returns 0 once the client
        // has closed, which ends the wait early, and it leaves any pending bytes unread.
        if (poll(&entry, 1, static_cast<int>(std::min<long long>(left.count(), 20))) > 0 &&
            recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) {
            return false;
        }
    }
    return false;
}

// With a queue length of 0 the kernel queues one connection and drops the attempts
// behind it, which then wait for an answer until they give up.
FullListener::FullListener() {
    listenFd_ = ListenOnLoopback(0, port_);
    // The listener's own connection takes its one queue place; the constructor throws if it cannot
    // connect.
    fillerFd_ = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = LoopbackAddress(port_);
    if (fillerFd_ < 0 ||
        connect(fillerFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot fill the loopback listener's queue");
    }
}

FullListener::~FullListener() {
    close(fillerFd_);
    close(listenFd_);
}

std::string FullListener::Origin() const {
    return LoopbackOrigin(port_);
}

RawResponse Respond(const std::string& status, const std::string& body,
                    const std::string& headers) {
    // Content-Length is computed from the body, so status "200 OK" with body "ab" gives "HTTP/1.1
    // 200 OK\r\nContent-Length: 2\r\n\r\nab".
    return {"HTTP/1.1 " + status + "\r\n" + headers +
            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body};
}

LoopbackServer::Responder Script(std::vector<RawResponse> responses) {
    // The script and its cursor sit in shared_ptrs, so all copies of the responder advance one
    // shared position.
    auto script = std::make_shared<std::vector<RawResponse>>(std::move(responses));
    auto next = std::make_shared<size_t>(0);
    return [script, next](const std::string&) {
        if (*next < script->size()) {
            return (*script)[(*next)++];
        }
        return Respond("500 Internal Server Error", "");
    };
}

} // namespace vellumo::testing
