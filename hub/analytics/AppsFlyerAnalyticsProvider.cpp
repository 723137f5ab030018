/*
 * Translates the hub's ad and cross-promotion data into calls on the attribution SDK.
 * InitializeSdkAsync comes first: it sets up the SDK and makes the callback receiver that
 * ClickCrossPromo later passes along. The receiver is shared by all instances through one static
 * weak pointer.
 */
#include "hub/analytics/AppsFlyerAnalyticsProvider.h"

#include <utility>

#include "hub/core/HubSettings.h"
#include "platform/engine/Application.h"
#include "platform/scene/SceneObject.h"

namespace hub {

namespace {

// Weak: the receiver belongs to its engine object.
std::weak_ptr<AppsFlyerAnalyticsBehaviourProvider>& EventReceiver() {
    // Made on the first call and kept for the whole run; it does not keep the receiver alive.
    static std::weak_ptr<AppsFlyerAnalyticsBehaviourProvider> receiver;
    return receiver;
}

}  // namespace

AppsFlyerAnalyticsProvider::AppsFlyerAnalyticsProvider(std::shared_ptr<IAdsDirector> adsDirector,
                                                       std::shared_ptr<platform::appsflyer::IAppsFlyer> sdk)
    : _adsDirector(std::move(adsDirector)), _sdk(std::move(sdk)) {}

platform::Task<> AppsFlyerAnalyticsProvider::InitializeSdkAsync(platform::CancellationToken) {
    // The key and the receiver have to be in place before startSDK.
    _sdk->initSDK(HubSettings::Current().AppsFlyerDevKey(), std::string(IosAppID), GetBehaviourReceiver());
    _sdk->setIsDebug(false);
    _sdk->startSDK();
    return {};
}

std::shared_ptr<AppsFlyerAnalyticsBehaviourProvider> AppsFlyerAnalyticsProvider::GetBehaviourReceiver() {
    // The lock fails before first use and also once the engine object is destroyed; in both cases
    // a new receiver is made below.
    if (auto receiver = EventReceiver().lock()) return receiver;
    auto& object = platform::SceneObject::Create(std::string(ReceiverObjectName));
    auto& component = object.AddComponent<AppsFlyerAnalyticsBehaviourProvider>();
    platform::SceneObject::DontDestroyOnLoad(object);
    // The component hands out a pointer to a base type; the cast is valid because AddComponent has
    // just made exactly this type.
    auto receiver = std::static_pointer_cast<AppsFlyerAnalyticsBehaviourProvider>(component.shared_from_this());
    EventReceiver() = receiver;
    return receiver;
}

void AppsFlyerAnalyticsProvider::LoadAdRevenuePaid(const AdInfo& adInfo) {
    platform::appsflyer::AFAdRevenueData data;
    // Absent texts are sent as empty strings here and below.
    data.monetizationNetwork = adInfo.NetworkName.value_or("");
    // Sent as the enum's number, so renumbering MediationNetwork would change what is reported.
    data.mediationNetwork = static_cast<std::uint8_t>(_adsDirector->Network());
    data.currencyIso4217Code = adInfo.Currency.value_or("");
    data.eventRevenue = adInfo.Revenue;
    _sdk->logAdRevenue(data, {{"ad_unit", adInfo.AdUnitIdentifier.value_or("")},
                              {"ad_type", adInfo.AdFormat.value_or("")},
                              {"placement", adInfo.Placement.value_or("")}});
}

void AppsFlyerAnalyticsProvider::ClickCrossPromo(const std::string& androidBundle, std::int64_t,
                                                 const std::string& place) {
    // Takes the receiver as it is and does not make one: the pointer is empty if
    // GetBehaviourReceiver has not run yet.
    std::weak_ptr<AppsFlyerAnalyticsBehaviourProvider> receiver = EventReceiver();
    _sdk->attributeAndOpenStore(androidBundle, platform::Application::Identifier(), {{"af_sub1", place}},
                                std::move(receiver));
}

}  // namespace hub
