#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/localization/ILocalizationManager.h"
#include "framework/localization/LanguageType.h"
#include "framework/localization/LocalizableBehaviour.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace framework {

// The kind of manager built for a preview outside a running app.
enum class LocalizationManagerType : std::int32_t { LocalizationManager = 0 };

}  // namespace framework

template <>
struct platform::EnumNames<framework::LocalizationManagerType> {
    static constexpr std::array<std::pair<framework::LocalizationManagerType, std::string_view>, 1>
        entries{{{framework::LocalizationManagerType::LocalizationManager, "LocalizationManager"}}};
};

namespace framework {

// Fills a label with the text of a key and follows every language change of
// its manager from the moment it starts.
class LocalizableText : public LocalizableBehaviour {
public:
    ~LocalizableText() override;

    virtual void Initialize(std::shared_ptr<ILocalizationManager> localizationManager);
    void CustomInject(std::shared_ptr<ILocalizationManager> localizationManager);

    // Sets the label to the manager's text of the key.
    void Localize();
    // Localizes with a manager built over the installer's settings in the
    // preview language (which that manager stores as the active one).
    void EditorLocalize();
    // Without a manager or a label, logs that the object is skipped.
    void InternalLocalize(ILocalizationManager* manager);
    // Builds the preview manager and runs the action with it, when given;
    // logs "Can't find settings for manager" when the installer has no settings.
    void UpdateWithManager(const std::function<void(ILocalizationManager*)>& action);
    // Takes the label of the same object when none is set.
    void Reset();

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    const std::string& Fallback() const { return fallback; }
    void SetFallback(std::string value) { fallback = std::move(value); }
    bool DisableStartedLocalization() const { return disableStartedLocalization; }
    void SetDisableStartedLocalization(bool value) { disableStartedLocalization = value; }
    platform::Label* TargetText() const { return targetText.Get(); }
    void SetTargetText(platform::Label* label) { targetText = label; }
    LocalizationManagerType EditorManagerType() const { return editorManagerType; }
    void SetEditorManagerType(LocalizationManagerType type) { editorManagerType = type; }
    LanguageType LanguageForTranslate() const { return languageForTranslate; }
    void SetLanguageForTranslate(LanguageType language) { languageForTranslate = language; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::string key;
    std::string fallback;
    bool disableStartedLocalization = false;
    platform::Handle<platform::Label> targetText;
    std::shared_ptr<ILocalizationManager> _localizationManager;
    LocalizationManagerType editorManagerType = LocalizationManagerType::LocalizationManager;
    LanguageType languageForTranslate = LanguageType::English;

    // The manager whose event Localize is subscribed to, and the subscription.
    std::shared_ptr<ILocalizationManager> _subscribed;
    std::optional<platform::Subscription> _subscription;
};

}  // namespace framework
