#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace hubprogramtest {

// The hub program run as a child process with these options, on the X display
// (the tests reach its window through X). Its standard output and error are
// read into memory as they come, so its writes never wait on a full pipe.
// A hub still running at the end is killed.
class HubProcess {
public:
    explicit HubProcess(std::vector<std::string> arguments);
    ~HubProcess();
    HubProcess(const HubProcess&) = delete;
    HubProcess& operator=(const HubProcess&) = delete;

    // 0 when the program could not be started.
    pid_t Pid() const { return pid_; }
    // Whether `fragment` has appeared in its output, waiting up to `timeout`.
    bool WaitForOutput(std::string_view fragment, std::chrono::milliseconds timeout);
    std::string Output() const;
    // The status waitpid gave when it ended, waiting up to `timeout`; none while it runs.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    void Signal(int signal) const;

private:
    void Read();

    pid_t pid_ = 0;
    std::optional<int> status_;
    int output_ = -1;
    // Written to end the reading: the hub's helpers may keep the output open.
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::condition_variable received_;
    std::string text_;
    std::thread reader_;
};

}  // namespace hubprogramtest
