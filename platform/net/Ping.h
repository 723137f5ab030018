#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Task.h"

namespace platform {

// Outcome of one ICMP echo, with the numbers of the runtime the system was written for.
enum class IPStatus : std::int32_t {
    Unknown = -1,
    Success = 0,
    DestinationNetworkUnreachable = 11002,
    DestinationHostUnreachable = 11003,
    DestinationProtocolUnreachable = 11004,
    DestinationPortUnreachable = 11005,
    PacketTooBig = 11009,
    TimedOut = 11010,
    DestinationUnreachable = 11040,
};

template <>
struct EnumNames<IPStatus> {
    static constexpr std::array<std::pair<IPStatus, std::string_view>, 9> entries{{
        {IPStatus::Unknown, "Unknown"},
        {IPStatus::Success, "Success"},
        {IPStatus::DestinationNetworkUnreachable, "DestinationNetworkUnreachable"},
        {IPStatus::DestinationHostUnreachable, "DestinationHostUnreachable"},
        {IPStatus::DestinationProtocolUnreachable, "DestinationProtocolUnreachable"},
        {IPStatus::DestinationPortUnreachable, "DestinationPortUnreachable"},
        {IPStatus::PacketTooBig, "PacketTooBig"},
        {IPStatus::TimedOut, "TimedOut"},
        {IPStatus::DestinationUnreachable, "DestinationUnreachable"},
    }};
};

struct PingReply {
    IPStatus status = IPStatus::Unknown;
    // The address asked, as given.
    std::string address;
    // Zero unless the echo came back.
    std::int64_t roundtripTime = 0;
};

// No echo could be sent at all: the system allows neither kind of ICMP socket.
class PingException : public InvalidOperationException {
public:
    explicit PingException(std::string message = "An exception occurred during a Ping request.")
        : InvalidOperationException(std::move(message)) {}
};

// ICMP echo to a literal IPv4 or IPv6 address; names are never looked up. An
// echo goes through an unprivileged datagram ICMP socket where the system allows
// one (Linux: net.ipv4.ping_group_range), else through a raw socket (which needs
// the raw-network capability); with neither, the request fails with PingException.
class Ping {
public:
    // Blocks for at most `timeoutMilliseconds`. ArgumentException when `address`
    // is no address literal, ArgumentOutOfRangeException for a negative time-out.
    static PingReply Send(std::string_view address, int timeoutMilliseconds);
    // The same on a thread of its own; the task completes as tasks do (awaiters
    // resume on the main thread). Pending echoes end early at process exit.
    static Task<PingReply> SendPingAsync(std::string address, int timeoutMilliseconds);
};

}  // namespace platform
