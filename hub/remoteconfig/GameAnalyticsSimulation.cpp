#include "hub/remoteconfig/GameAnalyticsSimulation.h"

#include "framework/log/Log.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace hub {

std::shared_ptr<platform::SimulatedGameAnalytics> MakeGameAnalyticsSimulation(const HubSettings& settings) {
    auto sdk = std::make_shared<platform::SimulatedGameAnalytics>();
    const std::string& source = settings.RemoteConfigValues();
    if (platform::StartsWith(source, "http://") || platform::StartsWith(source, "https://")) {
        sdk->FetchRemoteValuesFrom(source);
    } else if (!source.empty()) {
        try {
            sdk->LoadRemoteValuesFile(platform::Resources::Folder() / source);
        } catch (const platform::Exception& error) {
            framework::Log::Warning("[GameAnalytics] Remote values file " + source + " not read: " + error.Message());
        }
    }
    return sdk;
}

}  // namespace hub
