#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vellumo::testing {

// What the server sends back for one request: raw response bytes, written as they are,
// and whether to close the connection afterwards (for close-delimited bodies).
struct RawResponse {
    std::string bytes;
    bool close = false;
    // Never answer: keep the connection open until the server stops.
    bool stall = false;
    // A slow or endless answer: `bytes` go out in pieces of `pieceSize` bytes (0: all at
    // once) with `pause` before every piece but the first; with `endless` they are sent
    // again and again until the client goes away or the server stops.
    size_t pieceSize = 0;
    std::chrono::milliseconds pause{0};
    bool endless = false;
};

// A plain TCP server on 127.0.0.1 (ephemeral port) that records the bytes of every request
// head and answers each with what the responder returns. Requests are read up to the empty
// line; a GET has no body. Connections are served one at a time, in a thread of its own.
class LoopbackServer {
public:
    using Responder = std::function<RawResponse(const std::string& request)>;

    explicit LoopbackServer(Responder responder);
    ~LoopbackServer();

    int Port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string Origin() const;

    // Every request head received so far, in order.
    std::vector<std::string> Requests() const;
    // The request targets ("/path?query") of those requests.
    std::vector<std::string> Targets() const;
    int Connections() const { return connections_; }

private:
    void Serve();
    void ServeConnection(int fd);
    // Sends a paced response; false when the client has gone or the server stops.
    bool SendPaced(int fd, const RawResponse& response);
    // Waits for `pause`, cut short when the server stops or the client on `fd` goes away;
    // false then.
    bool Wait(int fd, std::chrono::milliseconds pause) const;

    Responder responder_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 that takes no new connection: it never accepts, and one connection
// of its own fills its queue, so a client's connection attempt waits unanswered.
class FullListener {
public:
    FullListener();
    ~FullListener();
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    std::string Origin() const;

private:
    int listenFd_ = -1;
    int fillerFd_ = -1;
    int port_ = 0;
};

// "HTTP/1.1 <status line>\r\n<headers>Content-Length: N\r\n\r\n<body>"; `headers` is a run of
// "Name: value\r\n" lines.
RawResponse Respond(const std::string& status, const std::string& body,
                    const std::string& headers = "");

// A responder that answers the requests in order from a fixed script; past its end it
// answers 500.
LoopbackServer::Responder Script(std::vector<RawResponse> responses);

} // namespace vellumo::testing
