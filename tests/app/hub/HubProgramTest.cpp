#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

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

TEST(HubProgramTest, HeadlessScreenshotWritesAPngOfTheDemoSceneAndExits) {
    testsupport::TempDir dir;
    const auto png = dir.Path() / "demo.png";
    const Outcome run = RunCommand(std::string(HUB_PROGRAM_PATH) + " --headless --size 360x640 --data " +
                                   Quoted(dir.Path() / "data") + " --screenshot " + Quoted(png) +
                                   " --after-seconds 0.1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("screenshot: " + png.string()), std::string::npos) << run.output;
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
    // The preferences went to the data folder, nowhere else.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "playerprefs.json"));
}

TEST(HubProgramTest, BadOptionsAreRefused) {
    for (const char* options : {"--size 540", "--size 0x10", "--log-level loud", "--after-seconds -1", "--nonsense"}) {
        SCOPED_TRACE(options);
        EXPECT_NE(RunCommand(std::string(HUB_PROGRAM_PATH) + " --headless " + options).exitCode, 0);
    }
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
