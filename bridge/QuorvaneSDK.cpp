#include "bridge/QuorvaneSDK.h"

#include <fmt/format.h>

#include "bridge/EnumExtensions.h"
#include "bridge/FpsAnalyticsCatcher.h"
#include "bridge/GameMessage.h"
#include "bridge/JsonProjectSettings.h"
#include "bridge/KeyValueContainer.h"
#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"

namespace Quorvane {

namespace {

QuorvaneSDK* instance = nullptr;

}  // namespace

IGameBridge* QuorvaneSDK::Instance() { return instance; }

void QuorvaneSDK::ResetStatic() { instance = nullptr; }

void QuorvaneSDK::CreateOnLoad() {
    if (instance != nullptr) return;
    JsonProjectSettings::ApplySettings();
    auto& object = platform::SceneObject::Create(std::string(ObjectName));
    instance = &object.AddComponent<QuorvaneSDK>();
    platform::SceneObject::DontDestroyOnLoad(object);
}

void QuorvaneSDK::CreateFpsCatcher() {
    auto& object = platform::SceneObject::Create(std::string(FpsCatcherObjectName));
    object.AddComponent<FpsAnalyticsCatcher>();
    platform::SceneObject::DontDestroyOnLoad(object);
}

// Instance must never name a destroyed object.
QuorvaneSDK::~QuorvaneSDK() {
    if (instance == this) instance = nullptr;
}

void QuorvaneSDK::OnDestroy() {
    CancelPendingInterstitial();
    if (instance == this) instance = nullptr;
}

void QuorvaneSDK::OnReceiveFromHub(std::string_view eventData) {
    // Only the first ";" separates: the values may hold further ones.
    const auto separator = eventData.find(';');
    if (separator == std::string_view::npos) {
        throw platform::ArgumentException(
            fmt::format("The hub text has no \";\": {}", eventData), "eventData");
    }
    const auto command =
        EnumExtensions::ToEnum(eventData.substr(0, separator), GameHubCommand::Unknown);
    const std::string values(eventData.substr(separator + 1));

    switch (command) {
        case GameHubCommand::PurchaseExternalProduct:
            ReadPurchaseResult(values);
            break;
        case GameHubCommand::ShowInterstitialAd:
            CompleteInterstitial(EnumExtensions::ToEnum(values, ResultContext::Unknown));
            break;
        default:
            break;
    }
    _onReceiveEvent.Raise(command, values);
}

// The values arrive exactly as the hub wrote them (the page literal is escaped
// for that), so they are read as JSON as they stand.
void QuorvaneSDK::ReadPurchaseResult(const std::string& values) {
    std::optional<KeyValueContainer<std::string, ResultContext>> result;
    try {
        result = KeyValueContainer<std::string, ResultContext>::FromJson(values);
    } catch (const platform::FormatException&) {
        result.reset();
    }
    if (!result) {
        _purchaseFailed.Raise(std::nullopt);
    } else if (result->value == ResultContext::Success) {
        _purchaseSuccess.Raise(result->key);
    } else {
        _purchaseFailed.Raise(result->key);
    }
}

void QuorvaneSDK::CompleteInterstitial(ResultContext result) {
    if (!_habRequestInterstitial) return;
    const auto pending = std::move(*_habRequestInterstitial);
    _habRequestInterstitial.reset();
    pending.TrySetResult(result);
}

void QuorvaneSDK::CancelPendingInterstitial() {
    if (!_habRequestInterstitial) return;
    const auto pending = std::move(*_habRequestInterstitial);
    _habRequestInterstitial.reset();
    pending.TrySetCanceled();
}

platform::Task<ResultContext> QuorvaneSDK::ShowInterstitialAdAsync() {
    CancelPendingInterstitial();
    _habRequestInterstitial.emplace();
    return _habRequestInterstitial->GetTask();
}

void QuorvaneSDK::SendToHub(GameHubCommand command, std::optional<std::string_view> values) {
    if (!_transport) return;
    using Names = GameMessageNames;
    MessageFields fields;
    fields.Set(std::string(Names::CommandField), platform::ToString(command));
    fields.Set(std::string(Names::ValuesField), std::string(values.value_or(Names::NoValues)));
    _transport->Send(Names::MessagePath, fields);
}

void QuorvaneSDK::CloseGame() { SendToHub(GameHubCommand::CloseGame, std::nullopt); }

void QuorvaneSDK::PurchaseProduct(std::string_view productId) {
    SendToHub(GameHubCommand::PurchaseExternalProduct, productId);
}

void QuorvaneSDK::SendFpsAnalytics(std::string_view data) { SendToHub(GameHubCommand::Analytics, data); }

}  // namespace Quorvane
