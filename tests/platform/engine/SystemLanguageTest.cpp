#include "platform/engine/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"

using platform::Application;
using platform::SystemLanguage;

TEST(SystemLanguageTest, LocaleNamesGiveTheirLanguage) {
    const std::vector<std::pair<const char*, SystemLanguage>> cases{
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE", SystemLanguage::German},
        {"pt", SystemLanguage::Portuguese},
        {"ru_UA.utf8@euro", SystemLanguage::Russian},
        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-SG", SystemLanguage::ChineseTraditional},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(platform::SystemLanguageOfLocale(locale), language) << locale;
}

TEST(SystemLanguageTest, TheDeviceLanguageFollowsTheEnvironmentUntilSet) {
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    Application::Reset();

    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::French);
    ::setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Italian);
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Korean);
    Application::SetSystemLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Turkish);
    Application::Reset();
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Korean);

    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
}
