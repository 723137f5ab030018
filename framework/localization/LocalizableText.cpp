#include "framework/localization/LocalizableText.h"

#include "framework/localization/LocalizationInstaller.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace framework {

LocalizableText::~LocalizableText() { Unsubscribe(); }

void LocalizableText::Initialize(std::shared_ptr<ILocalizationManager> localizationManager) {
    _localizationManager = std::move(localizationManager);
}

void LocalizableText::CustomInject(std::shared_ptr<ILocalizationManager> localizationManager) {
    _localizationManager = std::move(localizationManager);
}

void LocalizableText::Start() {
    if (disableStartedLocalization) return;
    Localize();
    if (!_localizationManager) return;
    _subscribed = _localizationManager;
    _subscription = _subscribed->OnChangeLocalization().Add([this] { Localize(); });
}

void LocalizableText::OnDestroy() { Unsubscribe(); }

void LocalizableText::Unsubscribe() {
    if (_subscribed && _subscription) _subscribed->OnChangeLocalization().Remove(*_subscription);
    _subscribed.reset();
    _subscription.reset();
}

void LocalizableText::Localize() { InternalLocalize(_localizationManager.get()); }

void LocalizableText::EditorLocalize() {
    UpdateWithManager([this](ILocalizationManager* manager) { InternalLocalize(manager); });
}

void LocalizableText::InternalLocalize(ILocalizationManager* manager) {
    platform::Label* label = targetText.Get();
    if (manager == nullptr || label == nullptr) {
        Log::Errored("Translation is skipped for object \"" + Name() + "\"", &Object());
        return;
    }
    label->SetText(manager->Localize(key, fallback));
}

void LocalizableText::UpdateWithManager(
    const std::function<void(ILocalizationManager*)>& action) {
    if (!LocalizationInstaller::settings) {
        Log::Errored("Can't find settings for manager");
        return;
    }
    std::shared_ptr<ILocalizationManager> manager;
    if (editorManagerType == LocalizationManagerType::LocalizationManager) {
        manager = std::make_shared<LocalizationManager>(LocalizationInstaller::settings);
        manager->SetLanguage(languageForTranslate);
    }
    if (action) action(manager.get());
}

void LocalizableText::Reset() {
    if (!targetText) targetText = GetComponent<platform::Label>();
}

}  // namespace framework
