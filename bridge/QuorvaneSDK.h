#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/BridgePageScripts.h"
#include "bridge/IGameBridge.h"
#include "bridge/IHubTransport.h"
#include "platform/scene/Component.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Quorvane {

// The bridge object of a game: lives on the scene object "QuorvaneSDK", kept
// across scene loads, and receives the hub's texts through OnReceiveFromHub.
// Without a transport (as in the hub itself) it sends nothing.
class QuorvaneSDK final : public platform::Component, public IGameBridge {
public:
    // The page functions address the object by this name.
    static constexpr std::string_view ObjectName = BridgePageScripts::BridgeObjectName;
    static constexpr std::string_view FpsCatcherObjectName = "QuorvaneSDKFpsCatcher";

    // The one bridge object of the process, or none.
    static IGameBridge* Instance();

    // Start-up hooks: the earliest clears Instance; before the first scene the
    // bridge object is made unless one exists; after it the frame-rate sampler.
    static void ResetStatic();
    static void CreateOnLoad();
    static void CreateFpsCatcher();

    ~QuorvaneSDK() override;

    void SetTransport(std::shared_ptr<IHubTransport> transport) { _transport = std::move(transport); }

    // A hub text: the command's member name (any case), ";" and the values, which
    // run to the end of the text. A text without ";" raises ArgumentException.
    void OnReceiveFromHub(std::string_view eventData);

    platform::Event<GameHubCommand, const std::string&>& OnReceiveEvent() override {
        return _onReceiveEvent;
    }
    platform::Event<const std::string&>& PurchaseSuccessEvent() override { return _purchaseSuccess; }
    platform::Event<const std::optional<std::string>&>& PurchaseFailedEvent() override {
        return _purchaseFailed;
    }

    void SendToHub(GameHubCommand command, std::optional<std::string_view> values) override;
    void CloseGame() override;
    // A request still pending ends as cancelled.
    platform::Task<ResultContext> ShowInterstitialAdAsync() override;
    void PurchaseProduct(std::string_view productId) override;
    void SendFpsAnalytics(std::string_view data) override;

protected:
    void OnDestroy() override;

private:
    void ReadPurchaseResult(const std::string& values);
    void CompleteInterstitial(ResultContext result);
    void CancelPendingInterstitial();

    platform::Event<GameHubCommand, const std::string&> _onReceiveEvent;
    platform::Event<const std::string&> _purchaseSuccess;
    platform::Event<const std::optional<std::string>&> _purchaseFailed;
    std::optional<platform::TaskCompletionSource<ResultContext>> _habRequestInterstitial;
    std::shared_ptr<IHubTransport> _transport;
};

}  // namespace Quorvane
