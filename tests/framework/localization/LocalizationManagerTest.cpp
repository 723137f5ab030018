/*
 * Checks the translation manager, its installer and its settings asset, from the XML document to
 * the text a caller gets. Tests either load the fixture asset through FixtureManager or build
 * settings in memory with SettingsWith and pass them to a manager. The manager reads its document
 * while it is constructed, so load messages are in the captured log before the first lookup.
 * Installer settings, resource folder and application values are static state, which is why SetUp
 * prepares them and TearDown clears them around each test.
 */
#include "framework/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/localization/LocalizationInstaller.h"
#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/StartHooks.h"
#include "platform/scene/Resources.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

using framework::LanguageType;
using framework::LocalizationInstaller;
using framework::LocalizationManager;
using framework::LocalizationSettings;
using framework::Log;
using platform::Application;
using platform::PlayerPrefs;
using platform::Resources;
using platform::SystemLanguage;

namespace {

// The name and play button tables below are matched to this list by index, so a language added or
// moved here has to move there too. For example, index 7 is Japan, "日本語" and "プレイ".
constexpr std::array<LanguageType, 12> Languages{
    LanguageType::English,           LanguageType::Russian, LanguageType::Spanish,
    LanguageType::Portuguese,        LanguageType::French,  LanguageType::German,
    LanguageType::Korean,            LanguageType::Japan,   LanguageType::ChineseSimplified,
    LanguageType::ChineseTraditional, LanguageType::Italian, LanguageType::Turkish,
};

// Start of the line logged when reading stops on a fault. Tests look for it to tell a failed load
// from warnings about single entries.
constexpr std::string_view LoadError = "Exception in load localization from file: ";

// An absent document and an empty one are different inputs: nullopt reports that the settings hold
// no document, while an empty string reaches the XML reader and fails there.
std::shared_ptr<LocalizationSettings> SettingsWith(std::optional<std::string> doc) {
    auto settings = std::make_shared<LocalizationSettings>();
    settings->SetLocalizationDoc(std::move(doc));
    return settings;
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStorageFolder(dir_.Path());
        Log::ResetStatic();
        Application::SetSystemLanguage(SystemLanguage::English);
        LocalizationInstaller::ResetStaticValues();
    }

    void TearDown() override {
        LocalizationInstaller::ResetStaticValues();
        Resources::Reset();
        Application::Reset();
    }

    // A manager over the test settings asset and its translation document.
    std::shared_ptr<framework::ILocalizationManager> FixtureManager() {
        // The folder has to be set before the load, because the installer looks for its asset
        // there. The manager then starts in the stored language or, with an empty store, in one
        // derived from the system language.
        Resources::SetFolder(testsupport::SourceDir() / "tests" / "fixtures" / "localization");
        LocalizationInstaller::LoadDefaultSettingsFromResources();
        return LocalizationInstaller::Manager();
    }

    testsupport::TempDir dir_;
    testsupport::ScopedLogCapture log_;
};

}  // namespace

TEST_F(LocalizationManagerTest, TheShippedDocumentSpeaksTwelveLanguages) {
    // No folder is chosen here, unlike in FixtureManager, so the settings come from the default
    // resource folder.
    LocalizationInstaller::LoadDefaultSettingsFromResources();
    auto manager = LocalizationInstaller::Manager();
    const std::array<std::string, 12> names{"English",  "Русский",  "Español", "Português",
                                            "Français", "Deutsch",  "한국어",  "日本語",
                                            "简体中文", "繁體中文", "Italiano", "Türkçe"};
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        manager->SetLanguage(Languages[i]);
        EXPECT_EQ(manager->Localize("language_name", ""), names[i]);
        // The word "missing" is passed as the fallback, so a key without text in some language
        // shows up as that word.
        for (const char* key : {"play_button", "settings_title", "score_format", "level_progress"})
            EXPECT_NE(manager->Localize(key, "missing"), "missing") << key << " " << i;
    }
    // The streamed part is evaluated only when the expectation fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(log_->Lines().empty()) << log_->Lines().front();
}

TEST_F(LocalizationManagerTest, TheTestDocumentKeepsFirstEntriesAndSkipsCommentedOnes) {
    auto manager = FixtureManager();
    EXPECT_FALSE(log_->Contains(LoadError));
    EXPECT_EQ(manager->ActiveLanguage(), LanguageType::English);

    const std::array<std::string, 12> play{"Play",  "Играть",  "Jugar",    "Jogar",
                                           "Jouer", "Spielen", "플레이",   "プレイ",
                                           "开始游戏", "開始遊戲", "Gioca", "Oyna"};
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        manager->SetLanguage(Languages[i]);
        EXPECT_EQ(manager->Localize("play_button", ""), play[i]);
    }
    // The second entry for the key is dropped and the first one keeps its texts. The count is
    // still one after twelve language changes, so switching does not repeat the warning.
    EXPECT_EQ(log_->CountContaining("Duplicate localization key: play_button. Translate skipped"),
              1u);

    // A key that begins with two slashes marks an entry as commented out. It is not stored, so a
    // lookup by its full name gets the fallback.
    EXPECT_EQ(manager->Localize("//retired_button", "fallback"), "fallback");
    EXPECT_EQ(manager->Localize("//no_translates", "fallback"), "fallback");
    EXPECT_EQ(manager->Localize("", "no key"), "no key");

    // The entry after the last comment was read too.
    manager->SetLanguage(LanguageType::Russian);
    EXPECT_EQ(manager->LocalizeFormat("reward_line", "Ann", "5", "1:00", ""),
              "Ann получил 5 монет за 1:00");
}

TEST_F(LocalizationManagerTest, EmptyTranslationsAreKeptAndWarnedAbout) {
    auto manager = FixtureManager();
    // One warning for each empty text: Russian and German in the table below. An empty text counts
    // as a translation, so lookups return it and not the fallback, unlike a language that has no
    // text at all.
    EXPECT_EQ(log_->CountContaining("Null translate! Key=greeting"), 2u);
    const std::vector<std::pair<LanguageType, std::string>> cases{
        {LanguageType::English, "Hello"},   {LanguageType::Russian, ""},
        {LanguageType::Spanish, "Hola"},    {LanguageType::German, ""},
        {LanguageType::Turkish, "Merhaba"},
    };
    for (const auto& [language, text] : cases) {
        manager->SetLanguage(language);
        EXPECT_EQ(manager->Localize("greeting", "fallback"), text) << platform::ToString(language);
    }
}

TEST_F(LocalizationManagerTest, MissingTranslationsFallBack) {
    auto manager = FixtureManager();
    manager->SetLanguage(LanguageType::Russian);
    EXPECT_EQ(manager->Localize("two_languages", "fallback"), "Только русский");
    manager->SetLanguage(LanguageType::German);
    EXPECT_EQ(manager->Localize("two_languages", "fallback"), "fallback");
    // With no translation and an empty fallback the manager returns its own marker text, so a gap
    // stays visible on screen. The next check spells that text out.
    EXPECT_EQ(manager->Localize("two_languages", ""), LocalizationManager::DefaultTranslate);
    EXPECT_EQ(manager->Localize("no_such_key", ""),
              "<color=#00FF00>UNKNOWN :( TRANSLATE</color>");
    EXPECT_EQ(manager->Localize("", ""), LocalizationManager::DefaultTranslate);
}

TEST_F(LocalizationManagerTest, TranslationsAreTheTextOfTheirNodes) {
    auto manager = FixtureManager();
    // Markup that belongs to the text comes back as plain characters, as in the English and
    // Russian rows. French has no text for this key and so yields the fallback.
    const std::vector<std::pair<LanguageType, std::string>> cases{
        {LanguageType::English, "<b>Bold</b> & plain"},
        {LanguageType::Russian, "<i>Курсив</i>"},
        {LanguageType::Spanish, "Pulsa aquí"},
        {LanguageType::Portuguese, "Negrito"},
        {LanguageType::French, "fallback"},
    };
    for (const auto& [language, text] : cases) {
        manager->SetLanguage(language);
        EXPECT_EQ(manager->Localize("markup", "fallback"), text) << platform::ToString(language);
    }
}

TEST_F(LocalizationManagerTest, DeeplyNestedTranslationsAreRead) {
    // Nested elements add only their text, so 100,000 levels around "deep" must still give "deep".
    // A reader that called itself once per level could run out of stack at this depth.
    constexpr int depth = 100'000;
    std::string nested;
    for (int i = 0; i < depth; ++i) nested += "<b>";
    nested += "deep";
    for (int i = 0; i < depth; ++i) nested += "</b>";
    LocalizationManager manager(SettingsWith(R"(<Keys><Entry Key="a"><Translates><En>)" + nested +
                                             "</En></Translates></Entry></Keys>"));
    EXPECT_EQ(manager.Localize("a", "none"), "deep");
}

TEST_F(LocalizationManagerTest, TheDeviceLanguagePicksTheDefaultThroughTheFirstMatchingBinder) {
    // Dutch and Unknown match no binder, so they end at the default language of the settings,
    // English.
    const std::vector<std::pair<SystemLanguage, LanguageType>> cases{
        {SystemLanguage::Ukrainian, LanguageType::Russian},  // bound twice: the first binder
        {SystemLanguage::Russian, LanguageType::Russian},
        {SystemLanguage::Turkish, LanguageType::Turkish},
        {SystemLanguage::Japanese, LanguageType::Japan},
        {SystemLanguage::Dutch, LanguageType::English},
        {SystemLanguage::Unknown, LanguageType::English},
    };
    Resources::SetFolder(testsupport::SourceDir() / "tests" / "fixtures" / "localization");
    LocalizationInstaller::LoadDefaultSettingsFromResources();
    for (const auto& [system, expected] : cases) {
        // A stored language goes before the device language, and creating a manager stores its
        // choice. Without this call the Russian stored by the first case would also be the answer
        // for Turkish and Japanese.
        PlayerPrefs::DeleteAll();
        Application::SetSystemLanguage(system);
        EXPECT_EQ(LocalizationInstaller::Manager()->ActiveLanguage(), expected)
            << platform::ToString(system);
    }

    // Settings without binders: the English device matches nothing, so the configured default,
    // German, is taken. Construction alone writes it to the store, as the last check shows.
    auto unbound = SettingsWith("<Keys/>");
    unbound->SetDefaultLocalization(LanguageType::German);
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(LocalizationManager(unbound).ActiveLanguage(), LanguageType::German);
    EXPECT_EQ(PlayerPrefs::GetString("Active_Language_Type"), "German");
}

TEST_F(LocalizationManagerTest, TheChosenLanguageIsStoredAndEveryChangeIsRaised) {
    auto manager = FixtureManager();
    int changes = 0;
    std::vector<LanguageType> seen;
    // The callback asks for the active language to prove that the switch is complete before the
    // event is raised. It captures the manager by reference; a copied shared pointer would make
    // the manager keep itself alive through its own event.
    manager->OnChangeLocalization().Add([&] {
        ++changes;
        seen.push_back(manager->ActiveLanguage());
    });
    manager->SetLanguage(LanguageType::French);
    EXPECT_EQ(PlayerPrefs::GetString("Active_Language_Type"), "French");
    // Choosing the language that is already active raises the event again, so listeners must cope
    // with a change that changes nothing.
    manager->SetLanguage(LanguageType::French);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(seen, (std::vector<LanguageType>{LanguageType::French, LanguageType::French}));

    // Saving comes first, because setting the folder makes the store read its file again and the
    // choice has to be on disk by then.
    PlayerPrefs::Save();
    PlayerPrefs::SetStorageFolder(dir_.Path());  // a restart: the store is read again
    // The device now suggests Russian, so getting French from the next manager shows that the
    // stored choice wins.
    Application::SetSystemLanguage(SystemLanguage::Russian);
    auto next = LocalizationInstaller::Manager();
    EXPECT_EQ(next->ActiveLanguage(), LanguageType::French);
    EXPECT_EQ(next->Localize("play_button", ""), "Jouer");
}

TEST_F(LocalizationManagerTest, FormattedTextsTakeTheirArgumentsInOrder) {
    auto manager = FixtureManager();
    // In this form the last string is the fallback and the ones before it fill the placeholders:
    // "42" is the value and the empty string the fallback.
    EXPECT_EQ(manager->LocalizeFormat("score_format", "42", ""), "Score: 42");
    manager->SetLanguage(LanguageType::ChineseSimplified);
    EXPECT_EQ(manager->LocalizeFormat("level_progress", "3", "10", ""), "第 3 关，共 10 关");
    manager->SetLanguage(LanguageType::English);
    // With a list of arguments the order differs: the fallback comes second and the values follow
    // it.
    EXPECT_EQ(manager->LocalizeFormat("reward_line", "", {"Ann", "5", "1:00"}),
              "Ann earned 5 coins in 1:00");
    // A fallback is formatted like a translation, so "{0}!" with the value x becomes "x!".
    EXPECT_EQ(manager->LocalizeFormat("no_such_key", "{0}!", std::vector<std::string>{"x"}),
              "x!");
    // Doubled braces stand for literal ones: the outer pairs give one brace each and the inner {0}
    // takes x, which makes "{x}".
    EXPECT_EQ(manager->LocalizeFormat("no_such_key", "x", "{{{0}}}"), "{x}");
    // The text asks for two values but gets only "3", since the empty string is the fallback. This
    // raises an exception and does not return a half-filled text.
    EXPECT_THROW(manager->LocalizeFormat("level_progress", "3", ""), platform::FormatException);
}

TEST_F(LocalizationManagerTest, AFaultEndsTheReadingAndKeepsTheEntriesBeforeIt) {
    // Here kept names the keys that must survive the fault, and message is a part of the log line
    // that must explain it.
    struct Case {
        const char* name;
        std::optional<std::string> doc;
        std::vector<std::string> kept;
        std::string message;
    };
    const std::string a = R"(<Entry Key="a"><Translates><En>A</En></Translates></Entry>)";
    const std::string c = R"(<Entry Key="c"><Translates><En>C</En></Translates></Entry>)";
    // Two kinds of fault differ in what they leave. Text that is not well-formed XML yields
    // nothing, even when a complete entry comes first. A wrong structure in well-formed XML stops
    // at the faulty place: in "no Translates" entry a is kept, b raises the fault and c is not
    // reached.
    const std::vector<Case> cases{
        {"no document", std::nullopt, {},
         "Exception in load localization from file: The settings hold no translation document."},
        {"empty text", "", {}, "No document element found at offset 0."},
        {"not XML", "<Keys>" + a + "<Entry Key=\"c\">", {}, "at offset"},
        {"another root", "<Words>" + a + "</Words>", {},
         R"(The root element is "Words", not "Keys".)"},
        {"no Translates", "<Keys>" + a + R"(<Entry Key="b"><Words/></Entry>)" + c + "</Keys>",
         {"a"}, "The entry b has no Translates."},
        {"a text in Keys", "<Keys>" + a + "stray" + c + "</Keys>", {"a"},
         R"(A text inside Keys carries no attributes: "stray".)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The log is shared by the cases, so it is emptied for the count of one to belong to this
        // manager.
        log_->Clear();
        LocalizationManager manager(SettingsWith(test.doc));
        EXPECT_EQ(log_->CountContaining(LoadError), 1u);
        EXPECT_TRUE(log_->Contains(test.message)) << log_->Lines().back();
        // Both keys are asked for in each case, so an entry kept by mistake is noticed as well as
        // one that was lost.
        for (const auto& [key, text] : {std::pair{"a", "A"}, std::pair{"c", "C"}}) {
            const bool kept = std::find(test.kept.begin(), test.kept.end(), key) != test.kept.end();
            EXPECT_EQ(manager.Localize(key, "none"), kept ? text : "none") << key;
        }
    }
}

TEST_F(LocalizationManagerTest, DocumentTypesAreRefusedAndEntitiesNeverExpanded) {
    const std::string entry =
        R"(<Keys><Entry Key="a"><Translates><En>&brand; &amp; co</En></Translates></Entry></Keys>)";
    // The declaration is refused whatever it holds: an inline entity, an outside reference or
    // nothing at all. Since it stands before the root, the refusal comes before the entries and
    // key a is not stored.
    for (const std::string& doctype : {
             std::string(R"(<!DOCTYPE Keys [<!ENTITY brand "Injected">]>)"),
             std::string(R"(<!DOCTYPE Keys SYSTEM "file:///etc/passwd">)"),
             std::string(R"(<!DOCTYPE Keys [<!ENTITY brand SYSTEM "file:///etc/hostname">]>)"),
             std::string("<!DOCTYPE Keys>"),
         }) {
        SCOPED_TRACE(doctype);
        log_->Clear();
        // The declaration goes between the XML header and the root element, the one place where
        // XML allows it.
        LocalizationManager manager(SettingsWith("<?xml version=\"1.0\"?>" + doctype + entry));
        EXPECT_TRUE(log_->Contains(std::string(LoadError) +
                                   "A document type declaration is not accepted in the "
                                   "translation document."));
        EXPECT_EQ(manager.Localize("a", "none"), "none");
    }

    // Without a declaration a reference to an unknown entity stays as written.
    LocalizationManager plain(SettingsWith(entry));
    // The predefined amp entity is still decoded to an ampersand, while the unknown brand
    // reference passes through unchanged.
    EXPECT_EQ(plain.Localize("a", "none"), "&brand; & co");
}

TEST_F(LocalizationManagerTest, TheInstallerLoadsItsSettingsAssetFromTheResources) {
    Resources::SetFolder(dir_.Path());
    try {
        LocalizationInstaller::LoadDefaultSettingsFromResources();
        // Reached only if nothing was thrown. FAIL ends the test at once, because the later steps
        // rely on the settings still being unset.
        FAIL() << "loaded settings from an empty folder";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "Localization/LocalizationSettings");
        EXPECT_EQ(error.Message(),
                  "Can't load SO settings. Path to so: Localization/LocalizationSettings");
    }
    // A failed load leaves no settings behind, and asking for a manager in that state throws; it
    // does not return null.
    EXPECT_EQ(LocalizationInstaller::settings, nullptr);
    EXPECT_THROW(LocalizationInstaller::Manager(), platform::ArgumentNullException);

    // A settings object registered under the path comes before the file.
    auto registered = SettingsWith(
        R"(<Keys><Entry Key="k"><Translates><En>Registered</En></Translates></Entry></Keys>)");
    // Registered before the folder is pointed at a place with its own asset file, so both sources
    // exist and the load has to choose.
    Resources::RegisterAsset<LocalizationSettings>("Localization/LocalizationSettings", registered);
    Resources::SetFolder(testsupport::SourceDir() / "tests" / "fixtures" / "localization");
    LocalizationInstaller::LoadDefaultSettingsFromResources();
    EXPECT_EQ(LocalizationInstaller::settings, registered);
    EXPECT_EQ(LocalizationInstaller::Manager()->Localize("k", ""), "Registered");

    Resources::UnregisterAsset("Localization/LocalizationSettings");
    // With the registration gone the same path resolves to the file, which gives a different
    // object with the three binders of the fixture.
    LocalizationInstaller::LoadDefaultSettingsFromResources();
    ASSERT_NE(LocalizationInstaller::settings, nullptr);
    EXPECT_NE(LocalizationInstaller::settings, registered);
    EXPECT_EQ(LocalizationInstaller::settings->LanguageBind().size(), 3u);

    // Running the start stage clears the settings, so a new session begins without those of the
    // last one and has to load them again.
    platform::StartHooks::Run(platform::LoadStage::SubsystemRegistration);
    EXPECT_EQ(LocalizationInstaller::settings, nullptr);
}

TEST_F(LocalizationManagerTest, SettingsAssetsAreReadFromJson) {
    std::filesystem::create_directories(dir_.Path() / "Docs");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the settings read it.
    std::ofstream(dir_.Path() / "Docs" / "Words.xml") << "<Keys/>";
    Resources::SetFolder(dir_.Path());

    // The document is named relative to the resource folder and without its extension:
    // "Docs/Words" finds Docs/Words.xml, and the settings then hold its text, not its path.
    const auto settings = LocalizationSettings::FromJson(R"({
        "DefaultLocalization": "Italian",
        "LocalizationDoc": "Docs/Words",
        "LanguageBind": [{"localizedType": "Korean", "bindSystemTypes": ["Korean", "Unknown"]}]
    })");
    EXPECT_EQ(settings.DefaultLocalization(), LanguageType::Italian);
    EXPECT_EQ(settings.LocalizationDoc(), "<Keys/>");
    ASSERT_EQ(settings.LanguageBind().size(), 1u);
    EXPECT_EQ(settings.LanguageBind()[0].localizedType, LanguageType::Korean);
    EXPECT_EQ(settings.LanguageBind()[0].bindSystemTypes,
              (std::vector<SystemLanguage>{SystemLanguage::Korean, SystemLanguage::Unknown}));

    // A document that cannot be found and an explicit null both leave the settings without a
    // document and throw nothing. The problem shows up later, when a manager tries to read it.
    EXPECT_EQ(LocalizationSettings::FromJson(R"({"LocalizationDoc": "Docs/Missing"})")
                  .LocalizationDoc(),
              std::nullopt);
    EXPECT_EQ(LocalizationSettings::FromJson(R"({"LocalizationDoc": null})").LocalizationDoc(),
              std::nullopt);
    // Fields may be left out: an empty object is valid and keeps English as the default.
    EXPECT_EQ(LocalizationSettings::FromJson("{}").DefaultLocalization(), LanguageType::English);

    // Whatever is present has to fit, though. Broken JSON, a root that is not an object, an
    // unknown language name and a value of the wrong kind all raise the same exception type, so
    // callers need to handle only one.
    for (const char* bad : {
             "not json",
             "[]",
             R"({"DefaultLocalization": "Klingon"})",
             R"({"DefaultLocalization": 3})",
             R"({"LocalizationDoc": 5})",
             R"({"LanguageBind": {}})",
             R"({"LanguageBind": [7]})",
             R"({"LanguageBind": [{"bindSystemTypes": ["Elvish"]}]})",
             R"({"LanguageBind": [{"bindSystemTypes": "Russian"}]})",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(LocalizationSettings::FromJson(bad), platform::FormatException);
    }
}
