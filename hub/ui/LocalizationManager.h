#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "hub/ui/LocalizationData.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/scene/Component.h"

namespace hub {

// The download prompt's own texts (apart from the framework's localisation):
// a table of language codes read once per run from the streaming assets'
// "DownloadPromptLocalization.json", else the resource of that name, else
// built-in English; the language follows the device's.
class LocalizationManager : public platform::Component {
public:
    static constexpr std::string_view FileName = "DownloadPromptLocalization.json";
    static constexpr std::string_view ResourceName = "DownloadPromptLocalization";

    // The one manager: the stored one, else the first in the scene, else a new
    // element "LocalizationManager" kept across scene loads.
    static LocalizationManager& Instance();

    std::string GetSubtitle() const { return GetLocalizedText("subtitle"); }
    std::string GetDownloadButtonText() const { return GetLocalizedText("downloadButton"); }
    // The text of "subtitle" or "downloadButton" in the current language; the
    // key itself when the table lacks the language or the key is another one.
    std::string GetLocalizedText(const std::string& key) const;
    // The code when the table has it, else "en".
    void SetLanguage(const std::string& languageCode);
    const std::string& CurrentLanguage() const { return _currentLanguage; }

    // The code the prompt uses for a device language.
    static std::string LanguageCode(platform::SystemLanguage language);
    // The "localizations" table of a document, none when it has no such object.
    // Malformed JSON or texts that are not strings: FormatException.
    static std::optional<std::unordered_map<std::string, LanguageData>> ParseTable(std::string_view json);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadData();

    static LocalizationManager*& Stored();

    std::unordered_map<std::string, LanguageData> _localizationData;
    std::string _currentLanguage = "en";
};

}  // namespace hub
