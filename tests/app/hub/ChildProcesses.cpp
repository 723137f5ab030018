#include "tests/app/hub/ChildProcesses.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace hubprogramtest {

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// argv[0] without its folder; the kernel's short name when it has none.
std::string ProgramName(const std::filesystem::path& process, const std::string& shortName) {
    const std::string commandLine = ReadWhole(process / "cmdline");
    const std::string first = commandLine.substr(0, commandLine.find('\0'));
    return first.empty() ? shortName : std::filesystem::path(first).filename().string();
}

struct Child {
    pid_t pid;
    std::string name;
};

std::vector<Child> RunningChildren(pid_t parent) {
    std::vector<Child> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string id = entry.path().filename().string();
        if (id.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = ReadWhole(entry.path() / "stat");
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        pid_t parentId = 0;
        if (!(rest >> state >> parentId) || parentId != parent || state == 'Z' || state == 'X') continue;
        children.push_back({static_cast<pid_t>(std::stol(id)),
                            ProgramName(entry.path(), stat.substr(open + 1, close - open - 1))});
    }
    return children;
}

// False once this process has no children left.
bool ReapEnded() {
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = waitpid(-1, &status, WNOHANG)) > 0) {
    }
    return !(reaped < 0 && errno == ECHILD);
}

}  // namespace

void AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

std::vector<std::string> ChildrenOf(pid_t parent) {
    std::vector<std::string> names;
    for (const Child& child : RunningChildren(parent)) names.push_back(child.name);
    return names;
}

std::vector<std::string> ReapChildren(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (ReapEnded()) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::vector<std::string> survivors;
    // Killing one may hand its own children over; they go too.
    for (std::vector<Child> running; !(running = RunningChildren(getpid())).empty();) {
        for (const Child& child : running) {
            survivors.push_back(child.name);
            kill(child.pid, SIGKILL);
            waitpid(child.pid, nullptr, 0);
        }
    }
    ReapEnded();
    return survivors;
}

}  // namespace hubprogramtest
