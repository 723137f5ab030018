#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hub/core/AdInfo.h"
#include "hub/core/AdType.h"
#include "hub/core/AnalyticsAction.h"
#include "hub/core/IInitializableSdk.h"
#include "platform/sdk/firebase/IFirebaseAnalytics.h"
#include "platform/sdk/firebase/IFirebaseApp.h"

namespace hub {

// Reports three game events to Firebase Analytics and starts the Firebase
// library. Making one sets the library's log level to Warning. Main thread only.
class FirebaseAnalyticsProvider final : public IInitializableSdk {
public:
    FirebaseAnalyticsProvider(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                              std::shared_ptr<platform::firebase::IFirebaseAnalytics> analytics);

    // Checks the library's dependencies, then (unless `token` is cancelled by
    // then) makes the default app, whatever the check found.
    platform::Task<> InitializeSdkAsync(platform::CancellationToken token) override;

    void BeginOpenedGame(const std::string& gameName, std::int64_t gameSize);
    void OpenedGameInitialized(const std::string& gameName, float elapsedTime);
    void CloseGame(const std::string& gameName);
    void ShowAdResult(AnalyticsAction action, AdType adType, const std::string& adPlacement, const AdInfo& adInfo);

private:
    static platform::Task<> Initialize(std::shared_ptr<platform::firebase::IFirebaseApp> app,
                                       platform::CancellationToken token);

    std::shared_ptr<platform::firebase::IFirebaseApp> _app;
    std::shared_ptr<platform::firebase::IFirebaseAnalytics> _analytics;
};

}  // namespace hub
