#include "tests/app/hub/HubProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hubprogramtest {

namespace {

// The program's environment: this process's, with GTK held to X.
std::vector<std::string> Environment() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "GDK_BACKEND=", 12) != 0) environment.emplace_back(*variable);
    environment.emplace_back("GDK_BACKEND=x11");
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

HubProcess::HubProcess(std::vector<std::string> arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    if (pipe2(wake_, O_CLOEXEC) != 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    arguments.insert(arguments.begin(), HUB_PROGRAM_PATH);
    std::vector<std::string> environment = Environment();
    if (posix_spawn(&pid_, HUB_PROGRAM_PATH, &actions, nullptr, Pointers(arguments).data(),
                    Pointers(environment).data()) != 0)
        pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
    reader_ = std::thread([this] { Read(); });
}

HubProcess::~HubProcess() {
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (reader_.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = write(wake_[1], &stop, 1);
        reader_.join();
    }
    for (const int fd : {output_, wake_[0], wake_[1]})
        if (fd >= 0) close(fd);
}

void HubProcess::Read() {
    pollfd fds[2] = {{output_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    char buffer[4096];
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        const ssize_t read = ::read(output_, buffer, sizeof buffer);
        if (read <= 0) return;
        {
            std::lock_guard lock(mutex_);
            text_.append(buffer, static_cast<std::size_t>(read));
        }
        received_.notify_all();
    }
}

bool HubProcess::WaitForOutput(std::string_view fragment, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return received_.wait_for(lock, timeout, [&] { return text_.find(fragment) != std::string::npos; });
}

std::string HubProcess::Output() const {
    std::lock_guard lock(mutex_);
    return text_;
}

std::optional<int> HubProcess::WaitForExit(std::chrono::milliseconds timeout) {
    if (pid_ <= 0 || status_) return status_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            return status_;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void HubProcess::Signal(int signal) const {
    if (pid_ > 0 && !status_) kill(pid_, signal);
}

}  // namespace hubprogramtest
