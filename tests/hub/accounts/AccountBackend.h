#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/devbackend/DevBackend.h"
#include "hub/accounts/QuorvaneAuthProvider.h"
#include "platform/engine/FrameDriver.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"
#include "platform/tasks/Task.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace accountstest {

// The development backend's account server on 127.0.0.1, a client of it with a
// short time-out, frames on the manual clock and every log line captured.
class AccountBackendTest : public ::testing::Test {
protected:
    static constexpr double kTimeoutSeconds = 0.5;
    // For a client whose exchanges all should be answered: as long as a loaded machine needs.
    static constexpr double kLoadedMachineTimeoutSeconds = 30.0;

    AccountBackendTest();
    ~AccountBackendTest() override;

    // A client over the backend's address, with the short time-out unless told.
    std::shared_ptr<hub::QuorvaneAuthProvider> MakeClient(double timeoutSeconds = kTimeoutSeconds) const;
    void AddFault(const std::string& pattern, std::string_view kind) const;
    // Requests for `path` the backend has had.
    std::size_t RequestsFor(std::string_view path) const;
    // Fails the test for a log line holding any of the texts.
    void ExpectNoLogLineHolds(const std::vector<std::string>& secrets);

    template <typename T>
    bool Finish(const platform::Task<T>& task) {
        return testsupport::RunFramesUntil(frames_, [&] { return task.IsCompleted(); });
    }
    template <typename T>
    T Await(const platform::Task<T>& task) {
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }

    const platform::googlesignin::SimulatedGoogleAccount player_{"g-player", "player@example.com", "Player"};
    testsupport::TempDir content_;
    std::unique_ptr<hub::DevBackend> backend_;
    platform::FrameDriver frames_;
    testsupport::ScopedLogCapture log_;
};

}  // namespace accountstest
