#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "hub/remoteconfig/IRemoteValue.h"

namespace hub {

// A remote value of type T that starts from its built-in default.
template <typename T>
class RemoteConfig : public IRemoteValue {
public:
    RemoteConfig(std::string key, T value) : key_(std::move(key)), Value(std::move(value)) {}

    const std::string& Key() const override { return key_; }
    std::string ToString() const override { return "{Key=" + key_ + ";Value=" + ValueText() + "}"; }

private:
    std::string key_;

public:
    T Value;
};

class IntRemoteConfig final : public RemoteConfig<std::int32_t> {
public:
    using RemoteConfig::RemoteConfig;
    // White space around, an optional sign, decimal digits, within the 32-bit range.
    void Parse(std::string_view text) override;
    std::string ValueText() const override;
};

class BoolRemoteConfig final : public RemoteConfig<bool> {
public:
    using RemoteConfig::RemoteConfig;
    // "true" or "false" in any letter case, white space around allowed.
    void Parse(std::string_view text) override;
    std::string ValueText() const override;
};

class StringRemoteConfig final : public RemoteConfig<std::string> {
public:
    using RemoteConfig::RemoteConfig;
    void Parse(std::string_view text) override;
    std::string ValueText() const override;
};

}  // namespace hub
