/*
 * Collects the device's properties from the engine into one record and writes it as JSON. Taking a
 * description also uses up the low-memory count, so GetNew and StatisticsJson are not plain reads.
 */
#include "hub/analytics/DeviceInfoDirector.h"

#include "hub/analytics/DeviceLowMemReporter.h"
#include "platform/core/DotNetText.h"
#include "platform/core/EnumNames.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "platform/formats/RecordJson.h"
#include "platform/scene/Screen.h"

namespace hub {

std::string DeviceInfoDirector::Params::ToString() const {
    return DeviceModel + "\n" + OSVersion + "\n" + ProcessorType + "\n" + std::to_string(SystemRAMSize) + "\n" +
           GPUName + "\n" + std::to_string(ScreenWidth) + "\n" + std::to_string(ScreenHeight) + "\n" +
           platform::FloatText(ScreenDPI) + "\n" + SystemLang + "\n" + std::to_string(LowMemCount);
}

DeviceInfoDirector::Params DeviceInfoDirector::GetNew() {
    Params params;
    params.DeviceModel = platform::SystemInfo::DeviceModel();
    params.OSVersion = platform::SystemInfo::OperatingSystem();
    params.ProcessorType = platform::SystemInfo::ProcessorType();
    params.SystemRAMSize = platform::SystemInfo::SystemMemorySize();
    params.GPUName = platform::SystemInfo::GraphicsDeviceName();
    params.ScreenWidth = platform::Screen::Width();
    params.ScreenHeight = platform::Screen::Height();
    params.ScreenDPI = platform::Screen::Dpi();
    params.SystemLang = platform::ToString(platform::Application::SystemLanguage());
    // Reading and clearing in one atomic step loses no warning that arrives in between. After
    // three warnings this call gives 3 and the next one 0.
    params.LowMemCount = DeviceLowMemReporter::LowMemRequests.exchange(0);
    return params;
}

// The -1 keeps the JSON on one line. With the replace handler, a device name holding invalid UTF-8
// gets replacement characters; the default handler would throw.
std::string DeviceInfoDirector::StatisticsJson() {
    return platform::RecordJson<platform::JsonStyle::Serializer>::Write(GetNew()).dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace hub
