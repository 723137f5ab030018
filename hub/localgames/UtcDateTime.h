#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace hub {

// Date-times at the 100-nanosecond resolution the stored lists carry.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcDateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

UtcDateTime UtcNow();

// The instants the texts below can carry: years 0000 to 9999.
UtcDateTime MinIsoDateTime();
UtcDateTime MaxIsoDateTime();

// ISO 8601 with up to seven fraction digits (trailing zeros dropped) and "Z":
// "2024-05-01T12:30:00.25Z". An instant outside the years 0000-9999 is written
// as the nearest end of that range, so every text written reads back.
std::string FormatIsoUtc(UtcDateTime time);

// "yyyy-MM-ddTHH:mm:ss" with an optional fraction (digits past the seventh are
// ignored) and an optional "Z" or "+hh:mm"/"-hh:mm" offset, which is applied; a
// text without either is read as UTC. An offset that moves the instant outside
// the years 0000-9999 gives the nearest end of that range. None for anything else.
std::optional<UtcDateTime> ParseIsoDateTime(std::string_view text);

}  // namespace hub
