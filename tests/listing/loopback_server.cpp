#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace vellumo::testing {

namespace {

bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Waits up to 50 ms for `fd` to become readable, so the serving loop notices a stop.
bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, 50) > 0;
}

} // namespace

LoopbackServer::LoopbackServer(Responder responder) : responder_(std::move(responder)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listenFd_, 16) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    close(listenFd_);
}

std::string LoopbackServer::Origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::Targets() const {
    std::vector<std::string> targets;
    for (const std::string& request : Requests()) {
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
        ++connections_;
        ServeConnection(fd);
        close(fd);
    }
}

void LoopbackServer::ServeConnection(int fd) {
    std::string pending;
    while (!stopping_) {
        const size_t headEnd = pending.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            if (!Readable(fd)) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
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
        if (response.stall) {
            char byte;
            while (!stopping_) {
                if (Readable(fd) && recv(fd, &byte, 1, 0) <= 0) {
                    return;
                }
            }
            return;
        }
        if (!SendAll(fd, response.bytes) || response.close) {
            return;
        }
    }
}

RawResponse Respond(const std::string& status, const std::string& body,
                    const std::string& headers) {
    return {"HTTP/1.1 " + status + "\r\n" + headers +
            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body};
}

LoopbackServer::Responder Script(std::vector<RawResponse> responses) {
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
