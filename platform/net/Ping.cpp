#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t EchoRequestV4 = 8;
constexpr std::uint8_t EchoReplyV4 = 0;
constexpr std::uint8_t EchoRequestV6 = 128;
constexpr std::uint8_t EchoReplyV6 = 129;
constexpr std::size_t HeaderSize = 8;
constexpr std::string_view Payload = "abcdefghijklmnopqrstuvwabcdefghi";

struct Target {
    int family = AF_INET;
    sockaddr_storage address{};
    socklen_t length = 0;
};

std::optional<Target> ParseLiteral(std::string_view text) {
    const std::string address(text);
    Target target;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target.address);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        target.length = sizeof(sockaddr_in);
        return target;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target.address);
    if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        target.family = AF_INET6;
        target.length = sizeof(sockaddr_in6);
        return target;
    }
    return std::nullopt;
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }
    bool Raw() const { return raw_; }
    void SetRaw(bool raw) { raw_ = raw; }

private:
    int fd_;
    bool raw_ = false;
};

// The unprivileged kind first; the kernel then fills in the identifier itself.
std::unique_ptr<Socket> OpenIcmpSocket(int family) {
    const int protocol = family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
    if (const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol); fd >= 0)
        return std::make_unique<Socket>(fd);
    if (const int fd = ::socket(family, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol); fd >= 0) {
        auto socket = std::make_unique<Socket>(fd);
        socket->SetRaw(true);
        return socket;
    }
    throw PingException();
}

std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2 != 0) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t NextIdentifier() {
    static std::atomic<std::uint16_t> next{static_cast<std::uint16_t>(::getpid() * 31u)};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::vector<std::uint8_t> EchoRequest(int family, std::uint16_t identifier, std::uint16_t sequence) {
    std::vector<std::uint8_t> packet(HeaderSize + Payload.size());
    packet[0] = family == AF_INET ? EchoRequestV4 : EchoRequestV6;
    packet[4] = static_cast<std::uint8_t>(identifier >> 8);
    packet[5] = static_cast<std::uint8_t>(identifier);
    packet[6] = static_cast<std::uint8_t>(sequence >> 8);
    packet[7] = static_cast<std::uint8_t>(sequence);
    std::memcpy(packet.data() + HeaderSize, Payload.data(), Payload.size());
    // ICMPv6 checksums cover a pseudo-header; the kernel always computes those.
    if (family == AF_INET) {
        const auto sum = Checksum(packet.data(), packet.size());
        packet[2] = static_cast<std::uint8_t>(sum >> 8);
        packet[3] = static_cast<std::uint8_t>(sum);
    }
    return packet;
}

// The socket is connected, so the kernel reports an ICMP error about the echo as
// the socket's error.
IPStatus StatusOfError(int error) {
    switch (error) {
        case ENETUNREACH:
            return IPStatus::DestinationNetworkUnreachable;
        case EHOSTUNREACH:
        case EHOSTDOWN:
            return IPStatus::DestinationHostUnreachable;
        case ENOPROTOOPT:
        case EPROTO:
            return IPStatus::DestinationProtocolUnreachable;
        case ECONNREFUSED:
            return IPStatus::DestinationPortUnreachable;
        case EMSGSIZE:
            return IPStatus::PacketTooBig;
        case EACCES:
        case EPERM:
            return IPStatus::DestinationUnreachable;
        default:
            return IPStatus::Unknown;
    }
}

// Whether `data` is the reply to our echo. Raw IPv4 sockets hand over the IP
// header too, and see every ICMP packet of the host (our own request on loopback
// among them); datagram sockets get only their own, identifier rewritten.
bool IsOurReply(const Socket& socket, int family, const std::uint8_t* data, std::size_t size,
                std::uint16_t identifier, std::uint16_t sequence) {
    if (socket.Raw() && family == AF_INET) {
        if (size < 20) return false;
        const std::size_t headerLength = static_cast<std::size_t>(data[0] & 0x0F) * 4;
        if (headerLength < 20 || size < headerLength) return false;
        data += headerLength;
        size -= headerLength;
    }
    if (size < HeaderSize) return false;
    const auto replyType = family == AF_INET ? EchoReplyV4 : EchoReplyV6;
    if (data[0] != replyType || data[1] != 0) return false;
    if (socket.Raw() && (data[4] << 8 | data[5]) != identifier) return false;
    return (data[6] << 8 | data[7]) == sequence;
}

PingReply SendEcho(std::string_view address, int timeoutMilliseconds, int stopFd) {
    if (timeoutMilliseconds < 0) throw ArgumentOutOfRangeException("timeout");
    const auto target = ParseLiteral(address);
    if (!target) throw ArgumentException("The address is no IPv4 or IPv6 address literal.", "address");

    PingReply reply;
    reply.address = std::string(address);
    const auto socket = OpenIcmpSocket(target->family);
    if (::connect(socket->Fd(), reinterpret_cast<const sockaddr*>(&target->address), target->length) != 0) {
        reply.status = StatusOfError(errno);
        return reply;
    }
    const std::uint16_t identifier = NextIdentifier();
    const std::uint16_t sequence = 1;
    const auto packet = EchoRequest(target->family, identifier, sequence);
    const auto started = Clock::now();
    const auto deadline = started + std::chrono::milliseconds(timeoutMilliseconds);
    if (::send(socket->Fd(), packet.data(), packet.size(), 0) < 0) {
        reply.status = StatusOfError(errno);
        return reply;
    }

    std::array<std::uint8_t, 1500> buffer{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        std::array<pollfd, 2> fds{{{socket->Fd(), POLLIN, 0}, {stopFd, POLLIN, 0}}};
        const int ready = ::poll(fds.data(), stopFd >= 0 ? 2 : 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (fds[1].revents & POLLIN) != 0) break;
        const auto received = ::recv(socket->Fd(), buffer.data(), buffer.size(), 0);
        if (received < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            reply.status = StatusOfError(errno);
            return reply;
        }
        if (IsOurReply(*socket, target->family, buffer.data(), static_cast<std::size_t>(received), identifier,
                       sequence)) {
            reply.status = IPStatus::Success;
            reply.roundtripTime =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
            return reply;
        }
    }
    reply.status = IPStatus::TimedOut;
    return reply;
}

// The threads of pending echoes. At exit it tells them to stop and joins them, so
// none outlives the engine it completes its task through.
class PingThreads {
public:
    static PingThreads& Instance() {
        Engine::Instance();
        static PingThreads threads;
        return threads;
    }

    ~PingThreads() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof(one));
        std::lock_guard lock(mutex_);
        for (auto& job : jobs_) job.thread.join();
        ::close(stopFd_);
    }

    void Start(std::string address, int timeoutMilliseconds, TaskCompletionSource<PingReply> source) {
        std::lock_guard lock(mutex_);
        jobs_.remove_if([](Job& job) {
            if (!job.done->load(std::memory_order_acquire)) return false;
            job.thread.join();
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([this, address = std::move(address), timeoutMilliseconds, source, done] {
            try {
                source.TrySetResult(SendEcho(address, timeoutMilliseconds, stopFd_));
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
            done->store(true, std::memory_order_release);
        });
        jobs_.push_back({std::move(thread), std::move(done)});
    }

private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    PingThreads() : stopFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    int stopFd_;
    std::mutex mutex_;
    std::list<Job> jobs_;
};

}  // namespace

PingReply Ping::Send(std::string_view address, int timeoutMilliseconds) {
    return SendEcho(address, timeoutMilliseconds, -1);
}

Task<PingReply> Ping::SendPingAsync(std::string address, int timeoutMilliseconds) {
    TaskCompletionSource<PingReply> source;
    auto task = source.GetTask();
    PingThreads::Instance().Start(std::move(address), timeoutMilliseconds, std::move(source));
    return task;
}

}  // namespace platform
