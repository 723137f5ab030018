#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/tasks/CancellationTokenSource.h"

namespace platform {

// How a simulated outside service answers one call: it succeeds or fails with a
// code after some frames (or seconds of real time), or never answers.
struct SimulatedAnswer {
    enum class Kind : std::uint8_t { Succeed, Fail, Never };

    Kind kind = Kind::Succeed;
    int frames = 1;
    double seconds = 0.0;
    int code = 0;
    std::string message;

    static SimulatedAnswer Success(int frames = 1) { return {Kind::Succeed, frames, 0.0, 0, {}}; }
    static SimulatedAnswer Failure(int code, std::string message, int frames = 1) {
        return {Kind::Fail, frames, 0.0, code, std::move(message)};
    }
    static SimulatedAnswer Silence() { return {Kind::Never, 0, 0.0, 0, {}}; }
    bool Succeeds() const { return kind == Kind::Succeed; }
};

// The answers of one simulated service, per operation: the queued answers for
// the next calls first, then the operation's default. Every call is logged.
class SimulatedAnswers {
public:
    void SetDefault(const std::string& operation, SimulatedAnswer answer);
    // The answer to the next call of the operation only.
    void Push(const std::string& operation, SimulatedAnswer answer);
    // Records the call (operation and detail) and gives its answer.
    SimulatedAnswer Next(const std::string& operation, const std::string& detail = {});
    // Records a call that takes no answer.
    void Record(const std::string& operation, const std::string& detail = {});

    std::vector<std::string> Calls() const;
    void ClearCalls();

private:
    mutable std::mutex mutex_;
    std::map<std::string, SimulatedAnswer> defaults_;
    std::map<std::string, std::deque<SimulatedAnswer>> queued_;
    std::vector<std::string> calls_;
};

// Runs a simulated service's callbacks on the main thread, as late as their
// answer says. Callbacks still pending when the owner goes are dropped.
class SimulatedDelivery {
public:
    SimulatedDelivery() = default;
    ~SimulatedDelivery();
    SimulatedDelivery(const SimulatedDelivery&) = delete;
    SimulatedDelivery& operator=(const SimulatedDelivery&) = delete;

    // Main thread. Nothing runs for an answer that never comes.
    void After(const SimulatedAnswer& answer, std::function<void()> action);

private:
    CancellationTokenSource cts_;
};

}  // namespace platform
