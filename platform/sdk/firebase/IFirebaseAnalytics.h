#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform::firebase {

enum class LogLevel : std::uint8_t { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };

// One parameter of an event: a name with a text, a 64-bit integer or a double.
struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const Parameter&, const Parameter&) = default;
};

// The analytics part of the library. Logging never reports a failure. Main thread only.
class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace platform::firebase

template <>
struct platform::EnumNames<platform::firebase::LogLevel> {
    using E = platform::firebase::LogLevel;
    static constexpr std::array<std::pair<E, std::string_view>, 6> entries{{
        {E::Verbose, "Verbose"},
        {E::Debug, "Debug"},
        {E::Info, "Info"},
        {E::Warning, "Warning"},
        {E::Error, "Error"},
        {E::Assert, "Assert"},
    }};
};
