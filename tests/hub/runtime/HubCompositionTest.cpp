/*
 * Boots the hub's composition against a development backend running in the test process and steps
 * frames until the hub's state machine reaches an expected state. The fixture's constructor puts
 * paths, settings, backend and web view factory in place, and a test creates the composition only
 * after that. With scripted web views the test itself speaks for the game's page; the derived
 * fixture installs the GTK web view instead, so the demo pages run their own scripts. The last two
 * tests build no composition: they run a proxy context directly and must reset the shared project
 * context themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/devbackend/DevBackend.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/core/HubSettings.h"
#include "hub/core/IAdsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/runtime/BootState.h"
#include "hub/runtime/DemoSceneInstaller.h"
#include "hub/runtime/ExternalGameState.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/HubComposition.h"
#include "hub/runtime/LoadState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/NativeGameLaunchState.h"
#include "hub/runtime/NativeGameState.h"
#include "hub/runtime/ProjectInstaller.h"
#include "hub/runtime/ProjectInstallerLite.h"
#include "hub/runtime/RootOverrideProxyContext.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/ScriptedWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/CiSkip.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/SceneScope.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/WebViewFrames.h"

namespace {

// The hub's own compositions over the development backend's demo content.
class HubCompositionTest : public ::testing::Test {
protected:
    // The paths, settings and web view backend set here are static state of the whole process, so
    // they must be set before a test makes its composition, and most of them are undone again in
    // the destructor.
    HubCompositionTest() {
        platform::Application::SetPersistentDataPath(root_.Path() / "persistent");
        platform::Application::SetStreamingAssetsPath(testsupport::SourceDir() / "assets/streaming");
        platform::PlayerPrefs::SetStorageFolder(root_.Path() / "prefs");
        hub::DevBackendOptions options;
        options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
        options.moreFileFolders = {std::filesystem::path(HUB_DEMO_BUILD_DIR)};
        backend_ = std::make_unique<hub::DevBackend>(std::move(options));
        // Port 0 lets the system pick a free port, so the address is known only from here on. The
        // settings below are built from Address() and have to come after this call.
        backend_->Start(0);
        // The auto makes a copy, so the edits take effect only through SetCurrent below.
        auto settings = hub::HubSettings::Current();
        settings.SetBackendCandidates({backend_->Address()});
        settings.SetRemoteConfigValues(backend_->Address() + "/remote-config.json");
        hub::HubSettings::SetCurrent(settings);
        // Records a handle to each scripted view as it is made, which is why views_.back() is the
        // newest one. The lambda holds this, so the factory must forget it before the fixture goes
        // away.
        platform::WebViewFactory::SetBackend(platform::ScriptedWebView::Backend(
            [this](platform::ScriptedWebView& view) { views_.emplace_back(&view); }));
    }
    // The composition goes first, while the backend, the settings and the factory it was built
    // over still stand. The members themselves are destroyed only after this body has run.
    ~HubCompositionTest() override {
        composition_.reset();
        platform::WebViewFactory::ClearBackend();
        backend_->Stop();
        hub::HubSettings::ResetCurrent();
        platform::Application::Reset();
    }

    // Dereferences composition_, so it can be used only in tests that have created one.
    hub::FSMCore& Fsm() const { return *composition_->Scene().Resolve<hub::FSMCore>(); }
    template <typename T>
    bool RunUntilState() {
        // Yields false when the frames run out first, so callers wrap it in an assertion. While no
        // state is active the cast of a null pointer gives null, and the wait simply goes on.
        return testsupport::RunFramesUntil(scope_.Frames(), [&] {
            return dynamic_cast<const T*>(Fsm().Machine().ActiveState()) != nullptr;
        });
    }
    // Searches the rows in catalog order and returns the first match, or null when no row has a
    // game of that provider. It reads the rows already loaded, so the tests call it after the menu
    // state is reached.
    std::shared_ptr<const hub::GamePreviewModel> FirstGame(hub::GameProvider provider) const {
        for (const auto& row : composition_->Scene().Resolve<hub::IHubCatalogDirector>()->Container())
            for (const auto& game : row->games)
                if (game->provider == provider) return game;
        return nullptr;
    }

    // Declared first and therefore destroyed last: the folder outlives the backend and the
    // composition that were pointed at it.
    testsupport::TempDir root_;
    testsupport::SceneScope scope_;
    testsupport::ScopedLogCapture log_;
    std::unique_ptr<hub::DevBackend> backend_;
    std::vector<platform::Handle<platform::ScriptedWebView>> views_;
    std::unique_ptr<hub::HubComposition> composition_;
};

TEST_F(HubCompositionTest, TheFullHubBootsOnTheBackendAndRunsItsGames) {
    composition_ = std::make_unique<hub::HubComposition>(false);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
    // Resolving twice must give the same object; a binding that made a new director for each
    // request would fail here.
    EXPECT_EQ(composition_->Scene().Resolve<hub::IAdsDirector>(), composition_->Scene().Resolve<hub::IAdsDirector>());
    EXPECT_TRUE(composition_->Scene().Resolve<hub::ISpriteLazyLoaderDirector>());

    const auto native = FirstGame(hub::GameProvider::Native);
    ASSERT_TRUE(native);
    Fsm().LoadGame(native);
    ASSERT_TRUE(RunUntilState<hub::NativeGameLaunchState>());
    // The launch state has already asked the newest view to load the game. A scripted view runs no
    // page, so the test plays its part in the order a real page would: the load starts, it
    // finishes, then the game reports in.
    auto& view = *views_.back();
    view.StartPage(view.Loads().back());
    view.FinishPage();
    // This message is what moves the launch state on to NativeGameState; without it the wait below
    // would run out.
    view.DeliverMessage("hubview://message?command=SystemInitialize&values=null");
    ASSERT_TRUE(RunUntilState<hub::NativeGameState>());
    view.DeliverMessage("hubview://message?command=CloseGame&values=null");
    ASSERT_TRUE(RunUntilState<hub::MenuState>());

    const auto outside = FirstGame(hub::GameProvider::Playgama);
    ASSERT_TRUE(outside);
    Fsm().LoadGame(outside);
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    // The outside game needed no message from its page to become active, and here it is ended from
    // the hub's side through the provider, not by a CloseGame message.
    composition_->Scene().Resolve<hub::IWebGameProvider>()->Close();
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
}

// Passing true picks the reduced composition. Finding a native game at the end shows that its
// catalog was filled too, not just that the menu state was entered.
TEST_F(HubCompositionTest, TheReducedHubBootsToo) {
    composition_ = std::make_unique<hub::HubComposition>(true);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    EXPECT_TRUE(FirstGame(hub::GameProvider::Native));
}

// The same hub in the real web view: the demo games' pages run and speak for
// themselves.
class RealWebViewHubTest : public HubCompositionTest {
protected:
    // Runs after the base constructor, so the GTK backend replaces the scripted one and views_
    // stays empty in these tests. The display is checked first because GTK cannot be initialized
    // without one.
    void SetUp() override {
        if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
        ASSERT_TRUE(platform::GtkMainContext::Initialize());
        platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());
    }

    // Null means that no web view is found in the scene, which the tests use to check that a
    // closed game has taken its view along.
    static platform::IWebView* GameView() {
        const auto views = platform::SceneObject::FindObjectsOfType<platform::IWebView>(false);
        return views.empty() ? nullptr : views.front();
    }
    // Clicks a button of the demo game's row (0 Save, 1 Load, ..., 4 Close) as the
    // page's own click handler sees one.
    static void ClickGameButton(int index) {
        // Works out the button's centre in canvas pixels, then scales it to the size shown on the
        // page. For an 800 by 600 canvas, w is (800-48)/5 = 150.4 and h is 56, so button 4 has x =
        // 8+4*158.4+75.2 = 716.8 and y = 600-56-8+28 = 564. If the canvas is shown 400 wide,
        // clientX is its left edge plus 358.4. A game view must be open, and callers run frames
        // until the click shows its effect.
        GameView()->EvaluateJavaScript(
            "(function(i){var c=document.getElementById('hub-canvas');var b=c.getBoundingClientRect();"
            "var m=8,n=5,w=(c.width-m*(n+1))/n,h=Math.max(36,Math.min(56,c.height/10));"
            "var x=m+i*(w+m)+w/2,y=c.height-h-m+h/2;"
            "c.dispatchEvent(new MouseEvent('click',{bubbles:true,clientX:b.left+x*b.width/c.width,"
            "clientY:b.top+y*b.height/c.height}));})(" +
                std::to_string(index) + ")",
            {});
    }
};

TEST_F(RealWebViewHubTest, TheMainRoadRunsTheDemoGamesPages) {
    composition_ = std::make_unique<hub::HubComposition>(false);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());

    const auto native = FirstGame(hub::GameProvider::Native);
    ASSERT_TRUE(native);
    Fsm().LoadGame(native);
    ASSERT_TRUE(RunUntilState<hub::NativeGameState>()) << "the page reports SystemInitialize itself";
    // The stored key starts with the game's bundle, so the check looks at this game's own value.
    const std::string saveKey = native->bundle + "_demo_value";
    ClickGameButton(0);
    ASSERT_TRUE(testsupport::RunFramesUntil(scope_.Frames(), [&] {
        return platform::PlayerPrefs::GetString(saveKey) == "saved 1";
    }));
    ClickGameButton(4);
    ASSERT_TRUE(RunUntilState<hub::MenuState>());
    // The view is looked for one frame after the menu state becomes active, which leaves its
    // object time to go.
    scope_.Step();
    EXPECT_EQ(GameView(), nullptr);
    EXPECT_FALSE(composition_->Scene().Resolve<hub::IWebGameProvider>()->HasActiveGame());

    // The back key leaves a running game too.
    Fsm().LoadGame(native);
    ASSERT_TRUE(RunUntilState<hub::NativeGameState>());
    // The key is down for exactly one frame. It has to be released again, because the input state
    // is static and would stay pressed for the frames that follow.
    platform::Input::SetKey(platform::KeyCode::Escape, true);
    scope_.Step();
    platform::Input::SetKey(platform::KeyCode::Escape, false);
    EXPECT_TRUE(RunUntilState<hub::MenuState>());
    scope_.Step();
    EXPECT_EQ(GameView(), nullptr);

    const auto outside = FirstGame(hub::GameProvider::Playgama);
    ASSERT_TRUE(outside);
    Fsm().LoadGame(outside);
    ASSERT_TRUE(RunUntilState<hub::ExternalGameState>());
    // There may be no view yet in the first frames, so the pointer is tested before its URL is
    // read.
    ASSERT_TRUE(testsupport::RunFramesUntil(scope_.Frames(), [&] {
        return GameView() && GameView()->Url().find(outside->bundle) != std::string::npos;
    }));
    composition_->Scene().Resolve<hub::IWebGameProvider>()->Close();
    ASSERT_TRUE(RunUntilState<hub::MenuState>());

    std::vector<std::string> states;
    // The marker "] Active state: " is 16 characters long, so at + 16 is where the state's name
    // begins: a line ending in "] Active state: MenuState" gives "MenuState".
    for (const auto& line : log_.Sink().Lines())
        if (const auto at = line.find("] Active state: "); at != std::string::npos) states.push_back(line.substr(at + 16));
    // The whole list is compared, so an extra, repeated or skipped transition fails. It covers
    // both native games, the one closed by its button and the one left with the back key, and then
    // the outside game.
    EXPECT_EQ(states, (std::vector<std::string>{"BootState", "MenuState", "LoadState", "NativeGameLaunchState",
                                                "NativeGameState", "MenuState", "LoadState", "NativeGameLaunchState",
                                                "NativeGameState", "MenuState", "LoadState",
                                                "ExternalGameLaunchState", "ExternalGameState", "MenuState"}));
}

TEST_F(HubCompositionTest, TheDemoSceneHasTheWindowsButBootsNothing) {
    hub::ProjectInstaller::RegisterTemplates();
    // The lambda below copies this shared pointer, so the installer lives as long as the context's
    // callback does.
    const auto demo = std::make_shared<hub::DemoSceneInstaller>();
    hub::RootOverrideProxyContext context(std::string(hub::ProjectInstallerLite::ResourcePath),
                                          {[demo](platform::DiContainer& scene) { demo->InstallBindings(scene); }});
    context.Run();
    // Frames have to pass before the checks for absence mean anything: a boot would need time to
    // start and to send its first request.
    scope_.Step(30);
    EXPECT_TRUE(context.Container()->Resolve<hub::WindowsConductorUI>());
    // TryResolve, because having no binding is the expected result here.
    EXPECT_FALSE(context.Container()->TryResolve<hub::FSMCore>());
    EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(backend_->Requests().empty()) << "no server selection, no catalog";
    // The scene's context goes before the project context that is its parent. The reset is needed
    // because that context is shared by the process and would otherwise be found by the next test.
    context.Dispose();
    platform::ProjectContext::Reset();
}

TEST_F(HubCompositionTest, TheProxyContextNamesTheProjectTemplateOnlyWhileItRuns) {
    hub::ProjectInstaller::RegisterTemplates();
    hub::RootOverrideProxyContext empty("", {});
    // An empty resource path is refused, and the check after it shows that the refused run leaves
    // the default path in place.
    EXPECT_THROW(empty.Run(), platform::ArgumentNullException);
    EXPECT_EQ(platform::ProjectContext::ResourcePath(), platform::ProjectContext::DefaultResourcePath);

    int installed = 0;
    std::string seen;
    hub::RootOverrideProxyContext lite(std::string(hub::ProjectInstallerLite::ResourcePath),
                                       {[&](platform::DiContainer&) {
                                           ++installed;
                                           // Reads the path from inside the run. Together with the
                                           // check after lite.Run() it shows that the override
                                           // holds while the installers work and is taken back
                                           // afterwards.
                                           seen = platform::ProjectContext::ResourcePath();
                                       }});
    lite.Run();
    EXPECT_EQ(installed, 1);
    EXPECT_EQ(seen, hub::ProjectInstallerLite::ResourcePath);
    EXPECT_EQ(platform::ProjectContext::ResourcePath(), platform::ProjectContext::DefaultResourcePath);
    auto& project = platform::ProjectContext::EnsureInstance();

    // A later scene finds the project context made; its path changes nothing.
    hub::RootOverrideProxyContext full(std::string(hub::ProjectInstaller::ResourcePath), {});
    full.Run();
    // Compares addresses: it is the very context the first run made, and the second scene's
    // container hangs below it even though another path was named.
    EXPECT_EQ(&platform::ProjectContext::EnsureInstance(), &project);
    EXPECT_EQ(full.Container()->Parent(), &project);
    full.Dispose();
    lite.Dispose();
    platform::ProjectContext::Reset();
}

}  // namespace
