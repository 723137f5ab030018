#include "platform/tasks/UnobservedFailure.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/support/ScopedLogCapture.h"

using namespace platform;

namespace {

Task<> FailAfter(Task<> input, std::string message) {
    co_await input;
    throw InvalidOperationException(message);
}

Task<> CanceledAfter(Task<> input) {
    co_await input;
    throw OperationCanceledException();
}

// Restores the process-wide handler whatever a test installs.
class HandlerGuard {
public:
    explicit HandlerGuard(UnobservedFailure::Handler handler)
        : previous_(UnobservedFailure::SetHandler(std::move(handler))) {}
    ~HandlerGuard() { UnobservedFailure::SetHandler(previous_); }

private:
    UnobservedFailure::Handler previous_;
};

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

TEST(UnobservedFailureTest, AForgottenFailureIsLoggedOnceAndACancellationNotAtAll) {
    FrameDriver driver;
    testsupport::ScopedLogCapture log;
    TaskCompletionSource<> source;
    FailAfter(source.GetTask(), "lost in the dark").Forget();
    CanceledAfter(source.GetTask()).Forget();
    EXPECT_TRUE(log->Entries().empty());

    source.SetResult();
    driver.Step(3);
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_NE(entries[0].text.find("lost in the dark"), std::string::npos);
    EXPECT_NE(entries[0].text.find("InvalidOperationException"), std::string::npos);
}

TEST(UnobservedFailureTest, ForgettingAnAlreadyFaultedTaskReportsAtOnce) {
    testsupport::ScopedLogCapture log;
    Task<int>::FromException(FormatException("bad digits")).Forget();
    Task<int>::FromCanceled().Forget();
    Task<int>::FromResult(1).Forget();
    EXPECT_EQ(log->CountContaining("bad digits"), 1u);
    EXPECT_EQ(log->Entries().size(), 1u);
}

TEST(UnobservedFailureTest, AnInstalledHandlerReplacesTheLogAndAnEmptyOneRestoresIt) {
    std::vector<std::string> handled;
    testsupport::ScopedLogCapture log;
    {
        HandlerGuard guard([&](std::exception_ptr error) { handled.push_back(MessageOf(error)); });
        Task<>::FromException(std::runtime_error("plain")).Forget();
        UnobservedFailure::Report(std::make_exception_ptr(OperationCanceledException()));
        EXPECT_EQ(handled, std::vector<std::string>{"plain"});
        EXPECT_TRUE(log->Entries().empty());
    }
    Task<>::FromException(std::runtime_error("back to the log")).Forget();
    EXPECT_EQ(log->CountContaining("back to the log"), 1u);
    EXPECT_EQ(handled.size(), 1u);
}

TEST(UnobservedFailureTest, AThrowingHandlerStillGetsTheFailureLogged) {
    testsupport::ScopedLogCapture log;
    HandlerGuard guard([](std::exception_ptr) { throw std::logic_error("handler broke"); });
    Task<>::FromException(IOException("disk gone")).Forget();
    EXPECT_EQ(log->CountContaining("disk gone"), 1u);
}

TEST(UnobservedFailureTest, AFailureCompletedOnAnotherThreadIsReportedOnTheMainThread) {
    FrameDriver driver;
    std::vector<std::thread::id> threads;
    HandlerGuard guard([&](std::exception_ptr) { threads.push_back(std::this_thread::get_id()); });
    TaskCompletionSource<> source;
    source.GetTask().Forget();
    std::thread worker([source] { source.SetException(std::make_exception_ptr(IOException())); });
    worker.join();
    EXPECT_TRUE(threads.empty());
    driver.Step();
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}
