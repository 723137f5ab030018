#pragma once

#include <string>
#include <string_view>

namespace hub {

// One remote configuration value, known by its remote key.
class IRemoteValue {
public:
    virtual ~IRemoteValue() = default;
    virtual const std::string& Key() const = 0;
    // Sets the value from the remote text; FormatException when the text is no value
    // of its kind (also for a number out of range).
    virtual void Parse(std::string_view text) = 0;
    // The value as the debug window shows it: a decimal integer, True or False, or the text.
    virtual std::string ValueText() const = 0;
    // "{Key=<key>;Value=<value>}"
    virtual std::string ToString() const = 0;
};

}  // namespace hub
