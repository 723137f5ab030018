#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LanguageType.h"
#include "platform/core/Event.h"

namespace framework {

// Texts by key in the active language.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual LanguageType ActiveLanguage() = 0;
    // Raised by every SetLanguage.
    virtual platform::Event<>& OnChangeLocalization() = 0;
    virtual void SetLanguage(LanguageType language) = 0;
    // The key's text in the active language; when there is none, the fallback,
    // or a marked placeholder when the fallback is empty too.
    virtual std::string Localize(std::string_view key, std::string_view fallback) = 0;
    // The Localize result with "{0}", "{1}", ... replaced by the arguments in
    // order (platform::FormatComposite); FormatException for a bad format.
    virtual std::string LocalizeFormat(std::string_view key, std::string_view fallback,
                                       const std::vector<std::string>& args) = 0;
    virtual std::string LocalizeFormat(std::string_view key, std::string_view arg0,
                                       std::string_view arg1, std::string_view arg2,
                                       std::string_view fallback) = 0;
    virtual std::string LocalizeFormat(std::string_view key, std::string_view arg0,
                                       std::string_view arg1, std::string_view fallback) = 0;
    virtual std::string LocalizeFormat(std::string_view key, std::string_view arg0,
                                       std::string_view fallback) = 0;
};

}  // namespace framework
