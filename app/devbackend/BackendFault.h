#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

enum class BackendFaultKind : std::uint8_t {
    // Answer with the fault's status code instead of the real answer.
    Status = 0,
    // Take the request and never answer; the connection is dropped at shutdown.
    Silent = 1,
    // The real answer, its body dribbled a few bytes at a time.
    Slow = 2,
    // The real answer's headers and half its body, then the connection is closed.
    Reset = 3,
    // The real answer with a UTF-8 byte-order mark before its body.
    Bom = 4,
    // 200 with the fault's own body in place of the real one.
    Body = 5,
    // The real answer after a wait of the fault's delay.
    Delay = 6,
};

// A test switch of the development backend: requests whose path matches `pattern` get
// the fault instead of (or on top of) the real answer.
struct BackendFault {
    static constexpr int kDefaultSlowDelayMilliseconds = 200;
    static constexpr std::size_t kSlowChunkBytes = 8;

    std::string pattern;
    BackendFaultKind kind = BackendFaultKind::Status;
    int status = 500;
    int delayMilliseconds = kDefaultSlowDelayMilliseconds;
    std::string body;

    // "PATTERN=KIND": split at the first "=" after which a valid kind stands, so query
    // patterns such as "/catalog?page=2=500" read as expected.
    static BackendFault Parse(std::string_view text);
    // KIND: a status code 100-599, "silent", "slow", "slow:MS", "delay:MS", "reset", "bom",
    // "body:TEXT".
    static std::optional<BackendFault> TryMake(std::string pattern, std::string_view kind);

    // A pattern with "?" is compared with the raw target (path and query), else with the
    // decoded path; a trailing "*" makes it a prefix.
    bool Matches(std::string_view path, std::string_view target) const;

    // The switch as it is written on the command line.
    std::string ToString() const;
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::BackendFaultKind> {
    static constexpr std::array<std::pair<hub::BackendFaultKind, std::string_view>, 7> entries{{
        {hub::BackendFaultKind::Status, "status"},
        {hub::BackendFaultKind::Silent, "silent"},
        {hub::BackendFaultKind::Slow, "slow"},
        {hub::BackendFaultKind::Reset, "reset"},
        {hub::BackendFaultKind::Bom, "bom"},
        {hub::BackendFaultKind::Body, "body"},
        {hub::BackendFaultKind::Delay, "delay"},
    }};
};
