#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/localization/LanguageType.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/scene/EngineObject.h"

namespace framework {

// The device languages that select one language of the translations.
struct LanguageBinder {
    LanguageType localizedType = LanguageType::English;
    std::vector<platform::SystemLanguage> bindSystemTypes;
};

// The settings of the localization: the translation document and how the
// device's language picks the language used until the player chooses one.
class LocalizationSettings : public platform::EngineObject {
public:
    LanguageType DefaultLocalization() const { return defaultLocalization_; }
    void SetDefaultLocalization(LanguageType language) { defaultLocalization_ = language; }

    // The XML translation document's text; none when the asset names none.
    const std::optional<std::string>& LocalizationDoc() const { return localizationDoc_; }
    void SetLocalizationDoc(std::optional<std::string> text) { localizationDoc_ = std::move(text); }

    // Tried in order; the first binder holding the device's language wins.
    const std::vector<LanguageBinder>& LanguageBind() const { return languageBind_; }
    void SetLanguageBind(std::vector<LanguageBinder> binders) {
        languageBind_ = std::move(binders);
    }

    // The settings asset as stored in the resources, a JSON object:
    //   "DefaultLocalization": a LanguageType name,
    //   "LocalizationDoc": the resource path of the document (null or absent: none),
    //   "LanguageBind": [{"localizedType": name, "bindSystemTypes": [SystemLanguage names]}].
    // A document path that names no resource gives no document. FormatException
    // for text that is not such an object.
    static LocalizationSettings FromJson(std::string_view text);

private:
    LanguageType defaultLocalization_ = LanguageType::English;
    std::optional<std::string> localizationDoc_;
    std::vector<LanguageBinder> languageBind_;
};

}  // namespace framework
