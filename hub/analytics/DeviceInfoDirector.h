#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/core/RecordFields.h"

namespace hub {

// The device as the hub's own statistics describe it at each session start.
class DeviceInfoDirector {
public:
    struct Params {
        std::string DeviceModel;
        std::string OSVersion;
        std::string ProcessorType;
        std::int32_t SystemRAMSize = 0;
        std::string GPUName;
        std::int32_t ScreenWidth = 0;
        std::int32_t ScreenHeight = 0;
        float ScreenDPI = 0.0f;
        std::string SystemLang;
        std::int32_t LowMemCount = 0;

        static constexpr auto Fields() {
            return std::tuple{
                platform::Field("DeviceModel", &Params::DeviceModel),
                platform::Field("OSVersion", &Params::OSVersion),
                platform::Field("ProcessorType", &Params::ProcessorType),
                platform::Field("SystemRAMSize", &Params::SystemRAMSize),
                platform::Field("GPUName", &Params::GPUName),
                platform::Field("ScreenWidth", &Params::ScreenWidth),
                platform::Field("ScreenHeight", &Params::ScreenHeight),
                platform::Field("ScreenDPI", &Params::ScreenDPI),
                platform::Field("SystemLang", &Params::SystemLang),
                platform::Field("LowMemCount", &Params::LowMemCount),
            };
        }

        // The ten values in field order, one per line.
        std::string ToString() const;
    };

    // The current values, with the low-memory warnings counted since the last
    // description (the count starts again from 0).
    static Params GetNew();
    // GetNew as one JSON object.
    static std::string StatisticsJson();
};

}  // namespace hub
