#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hub/core/IAdsDirector.h"
#include "hub/ui/debug/InstallReferrerSnapshot.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/di/InjectContext.h"
#include "platform/scene/Component.h"
#include "platform/sdk/gameanalytics/IGameAnalytics.h"
#include "platform/ui/GUIStyle.h"
#include "platform/ui/Texture2D.h"

namespace hub {

// Testers' overlay, drawn over everything for the first 45 seconds: how the
// app was installed and how that decides whether ads show and whether the
// catalog is the limited one. It reads the install attribution, GameAnalytics
// and the hub's ad director (injected: the hub's directors are services, not
// scene components) and changes nothing.
class InstallReferrerDebugUI : public platform::Component,
                               public platform::InjectedBy<InstallReferrerDebugUI, platform::IGameAnalytics, IAdsDirector> {
public:
    static constexpr std::string_view LoadingText = "Загрузка данных install referrer...";
    static constexpr float FirstRefreshSeconds = 0.5f;
    static constexpr float RefreshSeconds = 1;
    static constexpr float ShowSeconds = 45;

    void Construct(std::shared_ptr<platform::IGameAnalytics> gameAnalytics, std::shared_ptr<IAdsDirector> adsDirector);

    const std::string& DebugText() const { return _debugText; }
    bool Showing() const { return _showDebug; }

    void UpdateDebugInfo();
    void HideDebug();

    // The overlay's text for what was read.
    static std::string BuildText(const InstallReferrerSnapshot& snapshot);
    // Reads everything the text needs; `now` is the game time.
    InstallReferrerSnapshot TakeSnapshot(float now) const;

    static std::shared_ptr<platform::Texture2D> CreateColorTexture(platform::Color color);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();
    void ReadAdDirector(InstallReferrerSnapshot& snapshot) const;

    std::string _debugText{LoadingText};
    bool _showDebug = true;
    float _startTime = 0;
    float _nextRefresh = 0;
    bool _stylesMade = false;
    platform::GUIStyle _textStyle;
    platform::GUIStyle _bgStyle;
    std::shared_ptr<platform::IGameAnalytics> _gameAnalytics;
    std::shared_ptr<IAdsDirector> _adsDirector;
    platform::Subscription _guiSubscription = 0;
    bool _drawing = false;
};

}  // namespace hub
