#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/localization/ILocalizationManager.h"
#include "framework/localization/LocalizationSettings.h"
#include "framework/preferences/EnumSavableValue.h"

namespace framework {

// The translations of the settings' XML document and the active language,
// kept in the preferences store. The document is read once, when the manager
// is built:
//
//   <Keys>
//     <Entry Key="play_button">
//       <Translates><En>Play</En><Ru>Играть</Ru></Translates>
//     </Entry>
//   </Keys>
//
// Each child of Keys is an entry whatever its name; the n-th child of its
// Translates is the text of the language whose value is n. Entries without a
// Key, with an empty one or one starting with "//" are skipped; of two entries
// with one key the first is kept. Comments and processing instructions are not
// read at all. A document that declares a document type is refused as a
// whole: its entities would never be expanded, and none of its content may
// come from outside the document. Any other fault ends the reading, keeping the
// entries read before it.
class LocalizationManager final : public ILocalizationManager {
public:
    static constexpr std::string_view StartedComment = "//";
    static constexpr std::string_view DefaultTranslate =
        "<color=#00FF00>UNKNOWN :( TRANSLATE</color>";
    static constexpr std::string_view LocalizationSaveKey = "Active_Language_Type";

    // The default language (used while none is stored) is that of the first
    // binder holding the device's language, else the settings' default.
    // ArgumentNullException without settings.
    explicit LocalizationManager(std::shared_ptr<const LocalizationSettings> settings);

    LanguageType ActiveLanguage() override;
    platform::Event<>& OnChangeLocalization() override { return _onChangeLocalization; }
    // Stores the language and raises OnChangeLocalization, also when it is unchanged.
    void SetLanguage(LanguageType language) override;
    std::string Localize(std::string_view key, std::string_view fallback) override;
    std::string LocalizeFormat(std::string_view key, std::string_view fallback,
                               const std::vector<std::string>& args) override;
    std::string LocalizeFormat(std::string_view key, std::string_view arg0,
                               std::string_view arg1, std::string_view arg2,
                               std::string_view fallback) override;
    std::string LocalizeFormat(std::string_view key, std::string_view arg0,
                               std::string_view arg1, std::string_view fallback) override;
    std::string LocalizeFormat(std::string_view key, std::string_view arg0,
                               std::string_view fallback) override;

private:
    static std::shared_ptr<const LocalizationSettings> Checked(
        std::shared_ptr<const LocalizationSettings> settings);
    LanguageType DefaultLanguage() const;
    void LoadLocalization();
    void ReadDocument(const std::string& text);

    std::shared_ptr<const LocalizationSettings> _settings;
    std::unordered_map<std::string, std::vector<std::string>> _localization;
    EnumSavableValue<LanguageType> _language;
    platform::Event<> _onChangeLocalization;
};

}  // namespace framework
