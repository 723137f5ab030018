/*
 * Drives LocalizableText components on scene objects against a manager that is built from the
 * fixture translations. The fixture fixes storage, system language and resource folder first, then
 * asks the installer for the manager. Tests hand that manager over through Initialize or
 * CustomInject, step the scene so that the start logic runs, and read the label, the subscriber
 * count of the change event and the captured log. EditorLocalize is the exception: it works from
 * the installer's settings without a manager being handed over.
 */
#include "framework/localization/LocalizableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/localization/LocalizationInstaller.h"
#include "framework/log/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

using framework::LanguageType;
using framework::LocalizableText;
using framework::LocalizationInstaller;
using framework::Log;
using platform::Label;
using platform::SceneObject;

namespace {

class LocalizableTextTest : public ::testing::Test {
protected:
    // The order counts: the installer finds its settings in the resource folder, and a manager
    // picks its active language from the store or the system language as it is created, so all
    // three are set before Manager is called.
    LocalizableTextTest() {
        platform::PlayerPrefs::SetStorageFolder(dir_.Path());
        Log::ResetStatic();
        platform::Application::SetSystemLanguage(platform::SystemLanguage::English);
        platform::Resources::SetFolder(testsupport::SourceDir() / "tests" / "fixtures" /
                                       "localization");
        LocalizationInstaller::LoadDefaultSettingsFromResources();
        manager_ = LocalizationInstaller::Manager();
    }

    ~LocalizableTextTest() override {
        LocalizationInstaller::ResetStaticValues();
        platform::Application::Reset();
    }

    // An object with a label and a text for `key`, its label taken by Reset.
    LocalizableText& MakeText(const std::string& name, const std::string& key) {
        auto& object = SceneObject::CreateUI(name);
        object.AddComponent<Label>();
        auto& text = object.AddComponent<LocalizableText>();
        text.SetKey(key);
        text.SetFallback("fallback");
        // Reset looks for a label on the same object, so it has to run after the Label was added.
        text.Reset();
        return text;
    }

    // Members are built in this order before the constructor body, which already needs dir_. They
    // go in reverse, so the fixture's reference to the manager is released first and the scene
    // scope last.
    testsupport::SceneScope scope_;
    testsupport::TempDir dir_;
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<framework::ILocalizationManager> manager_;
};

}  // namespace

TEST_F(LocalizableTextTest, StartFillsTheLabelAndFollowsEveryLanguageChange) {
    auto& text = MakeText("PlayLabel", "play_button");
    Label* label = text.GetComponent<Label>();
    ASSERT_EQ(text.TargetText(), label);
    text.Initialize(manager_);
    // Initialize only hands over the manager; the label stays empty until the scene step runs the
    // start logic.
    EXPECT_EQ(label->Text(), "");

    scope_.Step();
    EXPECT_EQ(label->Text(), "Play");
    EXPECT_EQ(manager_->OnChangeLocalization().Count(), 1u);
    manager_->SetLanguage(LanguageType::German);
    EXPECT_EQ(label->Text(), "Spielen");
    manager_->SetLanguage(LanguageType::Korean);
    EXPECT_EQ(label->Text(), "플레이");

    SceneObject::DestroyImmediate(text.Object());
    EXPECT_EQ(manager_->OnChangeLocalization().Count(), 0u);
    // Passes if the call simply returns: the destroyed component has unsubscribed, so the event
    // must not reach it.
    manager_->SetLanguage(LanguageType::Russian);
}

TEST_F(LocalizableTextTest, AKeyWithoutTranslationShowsTheFallback) {
    auto& text = MakeText("Title", "two_languages");
    text.CustomInject(manager_);
    // The switch comes before the first step, so the very first fill already finds no Italian text
    // and takes the fallback.
    manager_->SetLanguage(LanguageType::Italian);
    scope_.Step();
    EXPECT_EQ(text.TargetText()->Text(), "fallback");
    manager_->SetLanguage(LanguageType::Russian);
    EXPECT_EQ(text.TargetText()->Text(), "Только русский");
}

TEST_F(LocalizableTextTest, ADisabledStartDoesNothingUntilAskedToLocalize) {
    auto& text = MakeText("Quiet", "play_button");
    text.SetDisableStartedLocalization(true);
    text.Initialize(manager_);
    scope_.Step();
    EXPECT_EQ(text.TargetText()->Text(), "");
    // A disabled start skips the subscription as well as the first fill. Localize is then a
    // one-time fill, so the later change to French leaves "Play" in place and not "Jouer".
    EXPECT_EQ(manager_->OnChangeLocalization().Count(), 0u);

    text.Localize();
    EXPECT_EQ(text.TargetText()->Text(), "Play");
    manager_->SetLanguage(LanguageType::French);
    EXPECT_EQ(text.TargetText()->Text(), "Play");
}

TEST_F(LocalizableTextTest, WithoutALabelOrAManagerTheObjectIsSkipped) {
    auto& bare = SceneObject::CreateUI("Bare").AddComponent<LocalizableText>();
    bare.SetKey("play_button");
    bare.Initialize(manager_);
    auto& unmanaged = MakeText("Unmanaged", "play_button");
    scope_.Step();

    EXPECT_TRUE(log_->Contains("Translation is skipped for object \"Bare\""));
    EXPECT_TRUE(log_->Contains("Translation is skipped for object \"Unmanaged\""));
    EXPECT_EQ(unmanaged.TargetText()->Text(), "");
    EXPECT_EQ(manager_->OnChangeLocalization().Count(), 1u);  // the bare one still follows

    // Cleared so that the count below covers just the language change and not the message from the
    // start.
    log_->Clear();
    manager_->SetLanguage(LanguageType::German);
    EXPECT_EQ(log_->CountContaining("Translation is skipped for object \"Bare\""), 1u);
}

TEST_F(LocalizableTextTest, ALabelElsewhereIsKeptAndADestroyedOneIsSkipped) {
    auto& other = SceneObject::CreateUI("Other").AddComponent<Label>();
    auto& text = MakeText("Title", "play_button");
    text.SetTargetText(&other);
    // A target that is already set wins over the object's own label, which therefore stays empty
    // after the start.
    text.Reset();
    EXPECT_EQ(text.TargetText(), &other);
    text.Initialize(manager_);
    scope_.Step();
    EXPECT_EQ(other.Text(), "Play");
    EXPECT_EQ(text.GetComponent<Label>()->Text(), "");

    SceneObject::DestroyImmediate(other.Object());
    // The target reads as null once its label is destroyed. The component is still subscribed, so
    // the next change must end in a skip message and not in a write to the dead label.
    EXPECT_EQ(text.TargetText(), nullptr);
    manager_->SetLanguage(LanguageType::Spanish);
    EXPECT_TRUE(log_->Contains("Translation is skipped for object \"Title\""));
}

TEST_F(LocalizableTextTest, EditorLocalizePreviewsTheChosenLanguageAndStoresIt) {
    auto& text = MakeText("Preview", "play_button");
    text.SetLanguageForTranslate(LanguageType::Japan);
    text.EditorLocalize();
    EXPECT_EQ(text.TargetText()->Text(), "プレイ");
    EXPECT_EQ(platform::PlayerPrefs::GetString("Active_Language_Type"), "Japan");

    text.SetLanguageForTranslate(LanguageType::Turkish);
    // Without a manager the chosen language is still stored, but the label keeps its earlier text.
    text.UpdateWithManager(nullptr);
    EXPECT_EQ(platform::PlayerPrefs::GetString("Active_Language_Type"), "Turkish");
    EXPECT_EQ(text.TargetText()->Text(), "プレイ");

    // With the settings gone there is nothing to build a preview from: the call logs the reason
    // and leaves the label alone.
    LocalizationInstaller::ResetStaticValues();
    text.EditorLocalize();
    EXPECT_TRUE(log_->Contains("Can't find settings for manager"));
    EXPECT_EQ(text.TargetText()->Text(), "プレイ");
}
