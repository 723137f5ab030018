#include "hub/runtime/MenuState.h"

#include <string>
#include <utility>

#include "hub/ads/RecurringAd.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/runtime/AdResultReports.h"
#include "hub/runtime/FSMCore.h"
#include "hub/core/ISessionDirector.h"
#include "hub/core/TasksExtensions.h"
#include "hub/ui/CategoryWindowMediatorUI.h"
#include "hub/ui/GameSelectionWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Application.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace hub {

MenuState::MenuState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<platform::Camera> camera,
                     std::shared_ptr<WindowsConductorUI> conductor, std::shared_ptr<ISessionDirector> sessionDirector,
                     std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                     std::shared_ptr<platform::DiContainer> container)
    : _fsm(*fsm),
      _camera(camera.get()),
      _recurringAd(container->Instantiate<RecurringAd>()),
      _conductor(std::move(conductor)),
      _sessionDirector(std::move(sessionDirector)),
      _analyticsDirector(std::move(analyticsDirector)) {}

MenuState::~MenuState() = default;

void MenuState::ActivateState(framework::IStateMachine&) {
    std::shared_ptr<GameSelectionWindowMediatorUI> home;
    std::shared_ptr<CategoryWindowMediatorUI> categories;
    const bool hasHome = _conductor->TryGetExist(home);
    const bool hasCategories = _conductor->TryGetExist(categories);
    if (!hasHome && !hasCategories) _conductor->OpenGameSelection();
    if (_countEntered >= 1 && !_sessionDirector->IsRateUsView()) {
        _conductor->OpenRateUs();
        _sessionDirector->SetIsRateUsView(true);
    }
    SetupAd();
    if (_camera) _camera->Object().SetActive(true);
    ++_countEntered;
}

void MenuState::Dispose() {
    if (_camera) _camera->Object().SetActive(false);
    TasksExtensions::SafeCancelAndDispose(_recurringAd->_menuInterstitialAdCts);
    _recurringAd->StopAfkInterstitial();
}

void MenuState::SetupAd() {
    // The menu's ads are reported with the hub's own identity, not a game's.
    const auto bundle = platform::Application::Identifier();
    const auto version = platform::Application::Version();
    _recurringAd->StartMenuInterstitial(
        AdResultReports::AdPaid(_analyticsDirector, bundle, version, AdType::Interstitial, AdPlace::Menu),
        AdResultReports::AdError(_analyticsDirector, bundle, version, AdType::Interstitial, AdPlace::Menu));
    _recurringAd->StartAfkInterstitial(
        AdResultReports::AdPaid(_analyticsDirector, bundle, version, AdType::Interstitial, AdPlace::AfkGlobal),
        AdResultReports::AdError(_analyticsDirector, bundle, version, AdType::Interstitial, AdPlace::AfkGlobal));
}

}  // namespace hub
