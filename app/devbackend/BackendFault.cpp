#include "app/devbackend/BackendFault.h"

#include <charconv>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<BackendFault> BackendFault::TryMake(std::string pattern, std::string_view kind) {
    BackendFault fault;
    fault.pattern = std::move(pattern);
    if (fault.pattern.empty()) return std::nullopt;
    if (const auto status = ParseNumber(kind)) {
        if (kind.size() != 3 || *status < 100 || *status > 599) return std::nullopt;
        fault.kind = BackendFaultKind::Status;
        fault.status = *status;
        return fault;
    }
    if (platform::StartsWith(kind, "body:")) {
        fault.kind = BackendFaultKind::Body;
        fault.body = std::string(kind.substr(5));
        return fault;
    }
    for (const auto timed : {BackendFaultKind::Slow, BackendFaultKind::Delay}) {
        const std::string prefix = platform::ToString(timed) + ":";
        if (!platform::StartsWith(kind, prefix)) continue;
        const auto delay = ParseNumber(kind.substr(prefix.size()));
        if (!delay) return std::nullopt;
        fault.kind = timed;
        fault.delayMilliseconds = *delay;
        return fault;
    }
    const auto named = platform::Parse<BackendFaultKind>(kind);
    if (!named || *named == BackendFaultKind::Status || *named == BackendFaultKind::Body ||
        *named == BackendFaultKind::Delay)
        return std::nullopt;
    fault.kind = *named;
    return fault;
}

BackendFault BackendFault::Parse(std::string_view text) {
    for (std::size_t at = text.find('='); at != std::string_view::npos;
         at = text.find('=', at + 1)) {
        if (auto fault = TryMake(std::string(text.substr(0, at)), text.substr(at + 1)))
            return *std::move(fault);
    }
    throw platform::ArgumentException(
        "Invalid fault '" + std::string(text) +
            "': expected PATH=KIND with KIND a status code, silent, slow, slow:MS, delay:MS, reset, "
            "bom or body:TEXT.",
        "text");
}

bool BackendFault::Matches(std::string_view path, std::string_view target) const {
    std::string_view wanted = pattern;
    const bool prefix = platform::EndsWith(wanted, "*");
    if (prefix) wanted.remove_suffix(1);
    const std::string_view subject = wanted.find('?') != std::string_view::npos ? target : path;
    return prefix ? platform::StartsWith(subject, wanted) : subject == wanted;
}

std::string BackendFault::ToString() const {
    switch (kind) {
        case BackendFaultKind::Status:
            return pattern + "=" + std::to_string(status);
        case BackendFaultKind::Slow:
        case BackendFaultKind::Delay:
            return pattern + "=" + platform::ToString(kind) + ":" + std::to_string(delayMilliseconds);
        case BackendFaultKind::Body:
            return pattern + "=body:" + body;
        default:
            return pattern + "=" + platform::ToString(kind);
    }
}

}  // namespace hub
