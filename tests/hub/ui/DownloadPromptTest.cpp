/*
 * Exercises the hub's download prompt, the menu that shows it a second time, the tester component
 * and the language table in a scene whose frames the test drives. The fixture points preferences
 * and streaming assets at temporary folders. A test then builds the prompt, moves time on or taps,
 * and reads back visibility, the stored flag, the recorded links and the log. Preferences and
 * application settings are static state, so the destructor has to undo them before the next test.
 * Log counts depend on the capture existing before the step that logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/windows/UIRootTemplate.h"
#include "hub/ui/DownloadPromptTemplate.h"
#include "hub/ui/DownloadPromptTester.h"
#include "hub/ui/DownloadPromptWindow.h"
#include "hub/ui/HubLinks.h"
#include "hub/ui/LocalizationManager.h"
#include "hub/ui/MenuManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/TempDir.h"
#include "tests/support/UrlRecorder.h"

namespace {

using hub::DownloadPromptWindow;
using hub::LocalizationManager;
using platform::SystemLanguage;
using ::testing::ElementsAre;

// The stored flag behind most checks: absent until a download is marked, 1 afterwards, and absent
// again, not 0, after a reset.
constexpr std::string_view Key = DownloadPromptWindow::DOWNLOADED_PREF_KEY;

class DownloadPromptTest : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so both temporary folders have a
    // path to hand over.
    DownloadPromptTest() {
        platform::PlayerPrefs::SetStorageFolder(prefs.Path());
        platform::Application::SetStreamingAssetsPath(streaming.Path());
        platform::Application::SetSystemLanguage(SystemLanguage::English);
    }
    // A destructor body runs before the members go, so the static settings drop the two paths
    // while the folders still belong to this fixture.
    ~DownloadPromptTest() override {
        platform::PlayerPrefs::SetStorageFolder({});
        platform::Application::SetStreamingAssetsPath({});
        platform::Application::Reset();
    }

    // The prompt under a canvas, with the menu beside it when asked.
    DownloadPromptWindow& Scene(bool withMenu) {
        // With `withMenu` false, `menu` stays null, so a test that uses the menu must pass true.
        // The closing step runs the first frame, in which the prompt and the menu schedule their
        // shows; time given to At counts from after it.
        auto* root = platform::Resources::Instantiate(framework::UIRootTemplate::Key);
        auto& object = *platform::Resources::Instantiate(hub::DownloadPromptTemplate::Key, &root->GetTransform());
        prompt = object.GetComponent<DownloadPromptWindow>();
        if (withMenu) menu = &platform::SceneObject::Create("Menu").AddComponent<hub::MenuManager>();
        scope.Step();
        return *prompt;
    }
    // Runs the frames up to `seconds` after the scene started.
    void At(double seconds) {
        // Advance takes a difference while the tests give absolute times: At(0.9) followed by
        // At(1.05) moves on by 0.15. Times within one scene must therefore not go backwards.
        scope.Frames().Advance(seconds - elapsed);
        elapsed = seconds;
    }
    void WriteStreamingFile(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before a manager can read the file. Opening it again replaces the previous document.
        std::ofstream(streaming.Path() / std::string(LocalizationManager::FileName)) << text;
    }

    testsupport::TempDir prefs;
    testsupport::TempDir streaming;
    testsupport::SceneScope scope;
    testsupport::UrlRecorder links;
    // Holds a pointer to the scope's frames, so it must stay declared after `scope`.
    platform::PointerDriver pointer{&scope.Frames()};
    DownloadPromptWindow* prompt = nullptr;
    hub::MenuManager* menu = nullptr;
    // Seconds already run through At. A test that builds a second scene has to set it back to 0
    // itself.
    double elapsed = 0;
};

// Two schedules are at work: the prompt shows itself after one second and the menu shows it after
// two.
TEST_F(DownloadPromptTest, TheFirstLaunchShowsThePromptAtOneAndTwoSeconds) {
    // Created before the scene because the scheduling message is written during Scene's own first
    // frame.
    testsupport::ScopedLogCapture log;
    Scene(true);
    EXPECT_FALSE(prompt->IsWindowVisible());
    EXPECT_EQ(log->CountContaining("Scheduling download prompt to show in 2 seconds"), 1u);
    // 0.9 and 1.05 lie on either side of the one second mark, so a show that comes too early or
    // too late fails.
    At(0.9);
    EXPECT_FALSE(prompt->IsWindowVisible());
    At(1.05);
    EXPECT_TRUE(prompt->IsWindowVisible());
    // Without this close, the visibility check at 2.05 would pass on the first show alone.
    pointer.Tap(prompt->closeButton->Object());
    EXPECT_FALSE(prompt->IsWindowVisible()) << "closed between the two shows";
    At(2.05);
    EXPECT_TRUE(prompt->IsWindowVisible()) << "the menu's own call shows it again";
    EXPECT_EQ(log->CountContaining("Download prompt shown from MenuManager"), 1u);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Key)) << "Close stores nothing";
}

// Follows the flag across two launches: the tap stores it, and the second scene reads it back from
// the same temporary folder.
TEST_F(DownloadPromptTest, DownloadOpensTheStoreMarksItAndStopsLaterShows) {
    Scene(false);
    At(1.05);
    ASSERT_TRUE(prompt->IsWindowVisible());
    EXPECT_EQ(prompt->downloadButtonText->Text(), "Download");
    pointer.Tap(prompt->downloadButton->Object());
    EXPECT_FALSE(prompt->IsWindowVisible());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Key), 1);
    // ElementsAre matches the whole list, so this also proves that an accepted store link is not
    // followed by the web page.
    EXPECT_THAT(links.urls, ElementsAre(hub::HubLinks::StoreAppLink(DownloadPromptWindow::PackageId)));

    // The next launch: neither the prompt nor the menu schedules a show.
    platform::SceneObject::Destroy(prompt->Object());
    // Only the old prompt goes away; the stored 1 stays, which is what makes the next Scene a
    // second launch.
    scope.Step();
    // Starts here so that the two counts below cover the second launch alone.
    testsupport::ScopedLogCapture log;
    Scene(true);
    // Without this reset At(3) would advance 3 - 1.05 = 1.95 seconds and stop just short of the
    // menu's two second mark, so a wrong show by the menu would go unnoticed.
    elapsed = 0;
    At(3);
    EXPECT_FALSE(prompt->IsWindowVisible());
    EXPECT_EQ(log->CountContaining("Download prompt not shown - user has already downloaded"), 1u);
    EXPECT_EQ(log->CountContaining("hasDownloaded: True"), 1u);
}

TEST_F(DownloadPromptTest, ARefusedStoreAppFallsBackToTheWebPage) {
    links.refuse = true;
    Scene(false);
    // Called directly, as the handler does not need the window to be visible, which saves waiting
    // for the scheduled show.
    prompt->OnDownloadButtonClicked();
    EXPECT_THAT(links.urls, ElementsAre(hub::HubLinks::StoreAppLink(DownloadPromptWindow::PackageId),
                                        hub::HubLinks::StorePage(DownloadPromptWindow::PackageId)));
    // Spelled out instead of taken from StorePage, so a change to the path or the package id fails
    // here even if both sides of the check above change together.
    EXPECT_EQ(prompt->googlePlayUrl, std::string(hub::HubLinks::StoreWebHost) +
                                         "/store/apps/details?id=com.brindlecove.hub.optimized");
    // The refusal of the first link does not keep the flag from being stored.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Key), 1);
}

// Builds the prompt by hand because Scene runs a frame, and by then the prompt has already acted
// on `showOnStart`. The flag has to change between Instantiate and the first frame.
TEST_F(DownloadPromptTest, WithoutShowOnStartOnlyForceShowShowsIt) {
    auto* root = platform::Resources::Instantiate(framework::UIRootTemplate::Key);
    auto& object = *platform::Resources::Instantiate(hub::DownloadPromptTemplate::Key, &root->GetTransform());
    prompt = object.GetComponent<DownloadPromptWindow>();
    prompt->showOnStart = false;
    // No menu exists here, so nothing else could show the window during these five seconds.
    At(5);
    EXPECT_FALSE(prompt->IsWindowVisible());
    prompt->ForceShow();
    EXPECT_TRUE(prompt->IsWindowVisible());
}

TEST_F(DownloadPromptTest, TheTesterResetsAndShowsThroughTheMenu) {
    Scene(true);
    // Sets the stored flag first, so that the tester has a state to report and then to reset.
    prompt->MarkAsDownloaded();
    auto& tester = platform::SceneObject::Create("Tester").AddComponent<hub::DownloadPromptTester>();
    scope.Step();
    testsupport::ScopedLogCapture log;
    tester.CheckDownloadState();
    EXPECT_EQ(log->CountContaining("Current download state: hasDownloaded = True"), 1u);
    tester.ResetDownloadState();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Key));
    EXPECT_EQ(log->CountContaining("Download prompt state reset - window will show again"), 1u);
    // Only single frames have run since the scene was built, far from the one second mark, so the
    // window can be visible only through this call.
    tester.ShowPromptManually();
    EXPECT_TRUE(prompt->IsWindowVisible());
    tester.LogCurrentState();
    EXPECT_EQ(log->CountContaining("Window visible: True"), 1u);
}

TEST_F(DownloadPromptTest, TheMenuActionsStartTheGameSceneLogAndAskToQuit) {
    Scene(true);
    // Shared and captured by value, because the scene registry is static and may keep the builder
    // after this test's locals are gone.
    const auto built = std::make_shared<int>(0);
    platform::SceneManager::RegisterScene(std::string(hub::MenuManager::GameSceneName),
                                          [built](platform::Scene&) { ++*built; });
    testsupport::ScopedLogCapture log;
    menu->OpenSettings();
    EXPECT_EQ(log->CountContaining("Opening settings..."), 1u);
    // Checked before ExitGame, so the later true can come only from that call.
    EXPECT_FALSE(platform::Application::IsQuitRequested());
    menu->ExitGame();
    EXPECT_EQ(log->CountContaining("Exiting game..."), 1u);
    EXPECT_TRUE(platform::Application::IsQuitRequested());
    // Comes last because it replaces the active scene; `menu` is not used after it. The scene is
    // built within the call, as no frame runs before the count is read.
    menu->StartGame();
    EXPECT_EQ(log->CountContaining("Starting game..."), 1u);
    EXPECT_EQ(*built, 1);
    EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), hub::MenuManager::GameSceneName);
}

// The language table: device language, document, and the texts shown.
TEST_F(DownloadPromptTest, TheDeviceLanguagePicksTheTexts) {
    const std::string withPt =
        R"({"localizations":{"en":{"subtitle":"EN","downloadButton":"Get"},"pt":{"subtitle":"PT","downloadButton":"Baixar"}}})";
    const std::string withoutPt = R"({"localizations":{"en":{"subtitle":"EN","downloadButton":"Get"}}})";
    const std::string neither = R"({"localizations":{"de":{"subtitle":"DE","downloadButton":"Laden"}}})";
    // One row of the table: the inputs are the device language and the file's text, the outputs
    // the two strings the manager must return.
    struct Case {
        SystemLanguage language;
        std::string document;
        std::string subtitle;
        std::string button;
    };
    // The lookup goes from the device language to English and then to the key's own name.
    // Portuguese with only "en" gives "EN", with only "de" it gives "subtitle". A language that is
    // present but lacks one text returns an empty string for it, as the "zh" row shows, and does
    // not turn to English. A document that cannot be parsed gives the built-in English texts, even
    // for German.
    const std::vector<Case> cases{
        {SystemLanguage::Portuguese, withPt, "PT", "Baixar"},
        {SystemLanguage::Portuguese, withoutPt, "EN", "Get"},
        {SystemLanguage::Portuguese, neither, "subtitle", "downloadButton"},
        {SystemLanguage::ChineseTraditional, R"({"localizations":{"zh":{"subtitle":"ZH"}}})", "ZH", ""},
        {SystemLanguage::Dutch, withPt, "EN", "Get"},
        {SystemLanguage::German, R"({"other":1})", "subtitle", "downloadButton"},
        {SystemLanguage::German, "{not json", "Super optimized version available on Google Play", "Download"},
    };
    for (const auto& [language, document, subtitle, button] : cases) {
        // Language and file must both be in place before Instance, which creates the manager that
        // reads them.
        platform::Application::SetSystemLanguage(language);
        WriteStreamingFile(document);
        auto& manager = LocalizationManager::Instance();
        EXPECT_EQ(manager.GetSubtitle(), subtitle) << platform::ToString(language) << " " << document;
        EXPECT_EQ(manager.GetDownloadButtonText(), button) << platform::ToString(language) << " " << document;
        // Instance would otherwise hand the next case this same manager with its old texts; the
        // step completes the removal.
        platform::SceneObject::Destroy(manager.Object());
        scope.Step();
    }
}

// Writes no streaming file, so the folder is empty and the French text can come only from the
// built-in resource.
TEST_F(DownloadPromptTest, WithoutAFileTheBuiltInResourceIsUsed) {
    platform::Application::SetSystemLanguage(SystemLanguage::French);
    testsupport::ScopedLogCapture log;
    auto& manager = LocalizationManager::Instance();
    EXPECT_EQ(manager.Object().Name(), "LocalizationManager");
    EXPECT_EQ(manager.CurrentLanguage(), "fr");
    EXPECT_EQ(manager.GetDownloadButtonText(), "Télécharger");
    EXPECT_EQ(log->CountContaining("Loaded localization data"), 0u);
    // A second manager in a later scene removes its own element.
    auto& second = platform::SceneObject::Create("Second").AddComponent<LocalizationManager>();
    // The handle turns false once its object is destroyed, whereas a plain reference would be left
    // dangling after the step.
    const platform::Handle<platform::SceneObject> secondObject(second.Object());
    scope.Step();
    EXPECT_FALSE(secondObject);
    // The first manager keeps its place; the later one gives way.
    EXPECT_EQ(&LocalizationManager::Instance(), &manager);
}

TEST_F(DownloadPromptTest, ThePromptAsDrawn) {
    // Set before the canvas is built, so the layout is made for this portrait size.
    platform::Screen::SetResolution(540, 960);
    Scene(false);
    prompt->ForceShow();
    scope.Step(2);
    const auto shot = platform::RenderScreenshot();
    // Checks that the picture could be saved; the test itself compares no pixels.
    EXPECT_TRUE(testsupport::SaveScreenshot(shot, "DownloadPrompt"));
}

}  // namespace
