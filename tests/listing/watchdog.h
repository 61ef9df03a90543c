#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace vellumo::testing {

// Raises `cancel` when still alive after `limit`. Guards a test of a request or a run that
// would otherwise wait for ever on a hostile server: without the limits under test it then
// ends as cancelled and fails, instead of hanging.
class Watchdog {
public:
    Watchdog(std::atomic<bool>& cancel, std::chrono::milliseconds limit)
        : thread_([&cancel, limit, done = finished_.get_future()] {
              if (done.wait_for(limit) == std::future_status::timeout) {
                  cancel = true;
              }
          }) {}
    ~Watchdog() {
        finished_.set_value();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::promise<void> finished_;
    std::thread thread_;
};

} // namespace vellumo::testing
