#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/devbackend/DevBackend.h"
#include "tests/app/hub/HubProcess.h"
#include "tests/app/hub/XWindowClose.h"
#include "tests/support/CiSkip.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/WebViewFrames.h"

namespace hubprogramtest {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs a command line made of the test's own arguments, with its standard output captured.
Outcome RunCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, read);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

bool AnyStartsWith(const std::vector<std::string>& targets, const std::string& prefix) {
    for (const std::string& target : targets)
        if (target.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(HubProgramTest, HeadlessScreenshotRunsTheHubOnTheGivenBackendAndExits) {
    testsupport::TempDir dir;
    hub::DevBackendOptions options;
    options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
    hub::DevBackend backend(std::move(options));
    backend.Start(0);
    const auto png = dir.Path() / "hub.png";
    const Outcome run = RunCommand(std::string(HUB_PROGRAM_PATH) + " --headless --size 360x640 --backend " +
                                   backend.Address() + " --data " + Quoted(dir.Path() / "data") +
                                   " --screenshot " + Quoted(png) + " --after-seconds 3");
    const auto requests = backend.Requests();
    backend.Stop();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("screenshot: " + png.string()), std::string::npos) << run.output;
    // The hub booted on the backend it was given and asked it for its home catalog.
    EXPECT_TRUE(AnyStartsWith(requests, "/catalog")) << ::testing::PrintToString(requests);
    ASSERT_TRUE(std::filesystem::exists(png));
    // A PNG of the asked size: the signature, then the header's width and height.
    FILE* file = std::fopen(png.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, file), sizeof header);
    std::fclose(file);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ((header[18] << 8) | header[19], 360);
    EXPECT_EQ((header[22] << 8) | header[23], 640);
    // The preferences went to the data folder at the end, nowhere else.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "playerprefs.json"));
}

TEST(HubProgramTest, AStopSignalEndsTheRunCleanlyWithThePreferencesSaved) {
    testsupport::TempDir dir;
    hub::DevBackendOptions options;
    options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
    hub::DevBackend backend(std::move(options));
    backend.Start(0);
    HubProcess hub({"--headless", "--backend", backend.Address(), "--data", (dir.Path() / "data").string()});
    ASSERT_GT(hub.Pid(), 0);

    // Once the hub is at its home catalog (in the test group the backend's remote values
    // give), it is stopped as a service manager would.
    const bool booted = backend.WaitForRequest("/catalog?page=1&test=A&pl=1", std::chrono::seconds(30));
    hub.Signal(SIGTERM);
    const std::optional<int> status = hub.WaitForExit(std::chrono::seconds(30));
    backend.Stop();
    ASSERT_TRUE(booted) << ::testing::PrintToString(backend.Requests()) << "\n" << hub.Output();
    ASSERT_TRUE(status) << hub.Output();
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << hub.Output();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "playerprefs.json"));
}

TEST(HubProgramTest, ClosingTheWindowEndsTheRunCleanlyWithThePreferencesSaved) {
    if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
    testsupport::TempDir dir;
    hub::DevBackendOptions options;
    options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
    hub::DevBackend backend(std::move(options));
    backend.Start(0);
    HubProcess hub({"--backend", backend.Address(), "--data", (dir.Path() / "data").string()});
    ASSERT_GT(hub.Pid(), 0);

    // The window is up before the hub boots; once it is at its home catalog, the person closes it.
    const bool booted = backend.WaitForRequest("/catalog?page=1&test=A&pl=1", std::chrono::seconds(30));
    const bool closed = booted && CloseWindowTitled("Game Hub", hub.Pid());
    const std::optional<int> status = closed ? hub.WaitForExit(std::chrono::seconds(30)) : std::nullopt;
    backend.Stop();
    ASSERT_TRUE(booted) << ::testing::PrintToString(backend.Requests()) << "\n" << hub.Output();
    ASSERT_TRUE(closed);
    ASSERT_TRUE(status) << hub.Output();
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << hub.Output();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "playerprefs.json"));
}

TEST(HubProgramTest, BadOptionsAreRefused) {
    for (const char* options : {"--size 540", "--size 0x10", "--log-level loud", "--after-seconds -1", "--nonsense"}) {
        SCOPED_TRACE(options);
        EXPECT_NE(RunCommand(std::string(HUB_PROGRAM_PATH) + " --headless " + options).exitCode, 0);
    }
    // A data folder that cannot be one ends the program with an error, not a crash.
    testsupport::TempDir dir;
    const auto file = dir.Path() / "taken";
    std::fclose(std::fopen(file.c_str(), "w"));
    EXPECT_EQ(RunCommand(std::string(HUB_PROGRAM_PATH) + " --headless --data " + Quoted(file)).exitCode, 1);
    EXPECT_EQ(RunCommand(std::string(HUB_PROGRAM_PATH) + " --headless --data " + Quoted(file / "below")).exitCode, 1);

    const Outcome help = RunCommand(std::string(HUB_PROGRAM_PATH) + " --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--backend", "--data", "--size", "--lite", "--headless", "--screenshot",
                               "--after-seconds", "--keep-running", "--log-level"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST(HubProgramTest, TheDevelopmentBackendLinksNoToolkit) {
    const Outcome ldd = RunCommand(std::string("ldd ") + HUB_DEVBACKEND_PATH);
    ASSERT_EQ(ldd.exitCode, 0);
    ASSERT_NE(ldd.output.find("libcurl"), std::string::npos) << ldd.output;
    for (const char* library : {"libgtk", "libgdk", "libwebkit", "libjavascriptcore", "libpango", "libcairo"})
        EXPECT_EQ(ldd.output.find(library), std::string::npos) << library;
}

}  // namespace hubprogramtest
