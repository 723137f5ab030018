#include "tests/support/LocalHttpServer.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/x509.h>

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

// A TLS server with a fresh self-signed certificate for 127.0.0.1.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate) throw std::runtime_error("no test certificate");
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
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

LocalHttpServer::LocalHttpServer(Transport transport)
    : server_(transport == Transport::Http ? std::make_unique<httplib::Server>() : SelfSignedServer()),
      scheme_(transport == Transport::Http ? "http" : "https") {
    server_->set_keep_alive_max_count(1);
    // The listening loop looks for a stop between short waits; a stop alone does
    // not wake a thread blocked in accept.
    server_->set_idle_interval(0, 10000);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server could not bind");
}

LocalHttpServer::~LocalHttpServer() {
    for (auto& gate : gates_) gate.Open();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

Gate& LocalHttpServer::NewGate() { return gates_.emplace_back(); }

void ServeSlowBody(httplib::Response& response, Gate& gate, std::size_t length, std::size_t firstPart) {
    response.set_content_provider(length, "application/octet-stream",
                                  [&gate, length, firstPart](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset == 0) {
                                          const std::string first(firstPart, 'a');
                                          return sink.write(first.data(), first.size());
                                      }
                                      gate.Wait();
                                      const std::string rest(length - offset, 'b');
                                      return sink.write(rest.data(), rest.size());
                                  });
}

void LocalHttpServer::Start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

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
