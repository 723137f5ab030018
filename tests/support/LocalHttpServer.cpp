#include "tests/support/LocalHttpServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/NetworkPump.h"

namespace testsupport {

namespace {

// A socket bound to a free port of 127.0.0.1; the port is written to `port`.
int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string LoopbackUrl(int port, std::string_view path) {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace

void Gate::Open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    opened_.notify_all();
}

bool Gate::Wait(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return opened_.wait_for(lock, limit, [this] { return open_; });
}

LocalHttpServer::LocalHttpServer() {
    server_.set_keep_alive_max_count(1);
    // The listening loop looks for a stop between short waits; a stop alone does
    // not wake a thread blocked in accept.
    server_.set_idle_interval(0, 10000);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server could not bind");
}

LocalHttpServer::~LocalHttpServer() {
    for (auto& gate : gates_) gate.Open();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

Gate& LocalHttpServer::NewGate() { return gates_.emplace_back(); }

void LocalHttpServer::Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be lost.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

std::string LocalHttpServer::Url(std::string_view path) const { return LoopbackUrl(port_, path); }

SilentListener::SilentListener() : socket_(BindLoopback(port_)) {
    if (::listen(socket_, 16) != 0) throw std::runtime_error("listen failed");
}

SilentListener::~SilentListener() { ::close(socket_); }

std::string SilentListener::Url(std::string_view path) const { return LoopbackUrl(port_, path); }

int ClosedPort() {
    int port = 0;
    ::close(BindLoopback(port));
    return port;
}

bool RunFramesUntil(platform::FrameDriver& driver, const std::function<bool()>& done, int maxFrames,
                    std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
        if (done()) return true;
        driver.Step();
        if (platform::NetworkPump::ActiveCount() > 0)
            platform::NetworkPump::WaitForActivity(std::chrono::milliseconds(5));
        else
            // Work of another thread (the network worker, a server) is under way.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

}  // namespace testsupport
