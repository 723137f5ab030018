#include <gtest/gtest.h>

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/devbackend/ContentFolder.h"
#include "tests/support/ReaderlessOutputRun.h"

using devbackendtest::ContentFolder;

extern char** environ;

namespace {

// The backend program with its standard output on a pipe.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        arguments.insert(arguments.begin(), HUB_DEVBACKEND_PATH);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, HUB_DEVBACKEND_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }

    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) fclose(output_);
    }

    // The next line of standard output without its line end; empty at the end.
    std::string ReadLine() {
        std::string line;
        for (int c; output_ && (c = fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    int Terminate() {
        kill(pid_, SIGTERM);
        return Wait();
    }

    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    FILE* output_ = nullptr;
};

}  // namespace

TEST(DevBackendProgramTest, PrintsItsAddressServesAndStopsOnTerminate) {
    ContentFolder content;
    content.Write("catalog.json", ContentFolder::Document({ContentFolder::Group("", "A", {"a1"})}));
    ContentFolder games;
    games.Write("games/a1.zip", "zip of a1");
    Program program({"--content", content.Path().string(), "--content", games.Path().string(),
                     "--port", "0", "--quiet", "--fault", "/catalog?page=2*=503"});
    ASSERT_TRUE(program.Started());

    const std::string line = program.ReadLine();
    const std::string prefix = "listening on http://127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const int port = std::stoi(line.substr(prefix.size()));
    ASSERT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    EXPECT_EQ(client.Get("/ping")->body, R"({"message":"pong"})");
    const auto first = client.Get("/catalog?page=1&pl=1");
    ASSERT_TRUE(first);
    EXPECT_NE(first->body.find("http://127.0.0.1:" + std::to_string(port) + "/games/a1.zip"),
              std::string::npos);
    EXPECT_EQ(client.Get("/catalog?page=2&pl=1")->status, 503);
    EXPECT_EQ(client.Get("/games/a1.zip")->body, "zip of a1");

    EXPECT_EQ(program.Terminate(), 0);
}

TEST(DevBackendProgramTest, RefusesBadCommandLines) {
    ContentFolder content;
    struct Case {
        std::vector<std::string> arguments;
    };
    for (const Case& c : {Case{{}}, Case{{"--content", (content.Path() / "missing").string()}},
                          Case{{"--content", content.Path().string(), "--fault", "/ping=explode"}},
                          Case{{"--content", content.Path().string(), "--port", "70000"}},
                          Case{{"--content", content.Path().string(), "--catalog-page-size", "0"}}}) {
        Program program(c.arguments);
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_NE(program.Wait(), 0) << (c.arguments.empty() ? "" : c.arguments.back());
    }
}

// Its help goes to a pipe nobody reads, before the program has done anything of its own.
TEST(DevBackendProgramTest, OutlivesABrokenPipeFromItsStart) {
    const int status = testsupport::RunWithReaderlessOutput(HUB_DEVBACKEND_PATH, {"--help"});
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status));
}
