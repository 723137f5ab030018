#include "hub/analytics/QuorvaneLogData.h"

#include <type_traits>

#include "platform/core/EnumNames.h"

namespace hub {

namespace {

template <typename V>
std::string ValueText(const V& value) {
    if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return value.value_or("");
    } else if constexpr (std::is_enum_v<V>) {
        return platform::ToString(value);
    } else {
        return std::to_string(value);
    }
}

template <typename V>
nlohmann::ordered_json WireValue(const V& value) {
    if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::underlying_type_t<V>>(value);
    } else {
        return value;
    }
}

}  // namespace

std::string QuorvaneLogData::ToString() const {
    std::string text;
    platform::ForEachField<QuorvaneLogData>([&](const auto& field) {
        if (!text.empty()) text += "; ";
        text += std::string(field.name) + "=" + ValueText(this->*field.member);
    });
    return text;
}

nlohmann::ordered_json ToServerJson(const QuorvaneLogData& data) {
    nlohmann::ordered_json wire = nlohmann::ordered_json::object();
    wire["unix_ts"] = WireValue(data.showTime);
    wire["event_id"] = WireValue(data.eventId);
    wire["event"] = WireValue(data.eventType);
    wire["pl"] = WireValue(data.quorvanePlatform);
    wire["app"] = WireValue(data.app);
    wire["platform"] = WireValue(data.platform);
    wire["device_id"] = WireValue(data.deviceId);
    wire["bundle"] = WireValue(data.bundle);
    wire["user_id"] = WireValue(data.userId);
    wire["session_id"] = WireValue(data.sessionId);
    wire["type"] = WireValue(data.adType);
    wire["amount"] = WireValue(data.amount);
    wire["int_vol"] = WireValue(data.intValue);
    wire["net_type"] = WireValue(data.netType);
    wire["build_ver"] = WireValue(data.hubVersion);
    wire["game_ver"] = WireValue(data.gameVersion);
    wire["params"] = WireValue(data.parameters);
    wire["sys_params"] = WireValue(data.systemParameters);
    return wire;
}

}  // namespace hub
