#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hub/hosting/WebGLHttpServer.h"
#include "platform/engine/EngineLog.h"

// The in-app server over `root` in a child process of its own, as it runs beside
// the web view's processes and as the servers and clients it is compared with
// run: a server inside its client's process measures slower. Made before the
// benchmark starts any thread, since the child has only the forking thread.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& root) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("fork failed");
        if (child_ == 0) {
            close(ends[0]);
            Serve(root, ends[1]);
        }
        close(ends[1]);
        char buffer[128];
        ssize_t got = 0;
        while ((got = read(ends[0], buffer, sizeof buffer)) > 0) url_.append(buffer, static_cast<std::size_t>(got));
        close(ends[0]);
        if (url_.empty() || url_.ends_with(":0")) throw std::runtime_error("the server did not start");
    }
    ~ServerProcess() {
        kill(child_, SIGTERM);
        waitpid(child_, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // "http://127.0.0.1:PORT": the address the server listens on, so that no
    // client tries another first.
    const std::string& Url() const { return url_; }

private:
    [[noreturn]] static void Serve(const std::filesystem::path& root, int urlPipe) {
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        // Blocked before the server's threads start, so that only sigwait takes it.
        pthread_sigmask(SIG_BLOCK, &stop, nullptr);
        platform::EngineLogger::Default().SetSink(nullptr);
        hub::WebGLHttpServer server(root);
        server.Start();
        const std::string url = server.DeploymentURL();
        const std::string address = "http://127.0.0.1" + url.substr(url.rfind(':'));
        if (write(urlPipe, address.data(), address.size()) < 0) _exit(1);
        close(urlPipe);
        int signal = 0;
        sigwait(&stop, &signal);
        server.Stop();
        _exit(0);
    }

    pid_t child_ = -1;
    std::string url_;
};
