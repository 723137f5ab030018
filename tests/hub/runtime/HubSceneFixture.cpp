/*
 * Builds the main scene's container on top of a project container and lets a test steer what
 * surrounds it. Some directors are the hub's real ones, while others are instances held by the
 * fixture, which a test can reach directly. The constructor prepares paths, a local server with a
 * game archive, scripted web views and a camera; Start then makes the bindings, starts the scene
 * and fills in the state machine and the window conductor. After that the helpers play the game
 * page's side and read back open windows and state transitions.
 */
#include "hub/catalog/SpriteLazyLoaderDirector.h"
#include "tests/hub/runtime/HubSceneFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/windows/WindowUI.h"
#include "hub/analytics/AnalyticsSimulation.h"
#include "hub/localgames/LocalGamesPersistentStorageDirector.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "hub/localgames/RecentlyPlayedGamesDirector.h"
#include "hub/runtime/OrientationDirector.h"
#include "hub/runtime/SessionDirector.h"
#include "hub/server/ServerLoaderDirector.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/hub/localgames/WebBuildFixture.h"
#include "tests/support/SourceTree.h"

namespace runtimetest {

namespace {

// Binary mode keeps the archive's bytes unchanged. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

HubSceneFixture::HubSceneFixture() {
    platform::Application::SetPersistentDataPath(root.Path() / "persistent");
    platform::Application::SetStreamingAssetsPath(testsupport::SourceDir() / "assets/streaming");
    platform::PlayerPrefs::SetStorageFolder(root.Path() / "prefs");
    platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);

    const auto zip = root.Path() / "served" / "tidepool.zip";
    // The folder is made first, so that the archive has a place to be written to.
    std::filesystem::create_directories(zip.parent_path());
    localgamestest::WebBuildFixture::Zip(localgamestest::WebBuildFixture::Variant::Plain, zip);
    // The archive is read once, while the route is being registered, so it must have been written
    // by then. Later requests are answered from this copy.
    server.Routes().Get("/games/tidepool.zip", [this, body = ReadAll(zip)](const httplib::Request&,
                                                                           httplib::Response& response) {
        // Counts failed requests too. With zipFailuresLeft at 2, the first two requests get 503,
        // the third gets the archive, and zipRequests ends at 3.
        ++zipRequests;
        if (zipFailuresLeft > 0) {
            --zipFailuresLeft;
            response.status = 503;
            return;
        }
        // A broken archive still arrives with a successful status, so the fault shows only when
        // the content is opened.
        response.set_content(zipBroken ? std::string("no archive here") : body, "application/zip");
    });
    server.Start();

    platform::WebViewFactory::SetBackend(platform::ScriptedWebView::Backend(
        [this](platform::ScriptedWebView& view) { views.emplace_back(&view); }));

    auto& cameraObject = platform::SceneObject::Create("MenuCamera");
    cameraObject.AddComponent<platform::Camera>();
    // Kept for Start, which hands this object's Camera component to the scene installer.
    camera = &cameraObject;
}

// The scene's container is a child of the project's and is disposed first. It is null when a test
// never called Start. The factory is cleared because its lambda points at this fixture.
HubSceneFixture::~HubSceneFixture() {
    if (scene) scene->Dispose();
    project.Dispose();
    platform::WebViewFactory::ClearBackend();
    platform::Application::Reset();
}

// Called by the test, not by the constructor, which leaves it time to set up the held instances
// before anything is resolved from them.
void HubSceneFixture::Start() {
    project.Bind<hub::IServerLoaderDirector>().To<hub::ServerLoaderDirector>().AsSingle();
    project.Bind<hub::IServerSelectionDirector>().FromInstance(selection);
    project.Bind<hub::IAnalyticsDirector>().FromInstance(analytics);
    project.BindInterfacesTo<hub::LocalGamesPersistentStorageDirector>().AsSingle();
    project.BindInterfacesTo<hub::LocalGamesStructureDirector>().AsSingle();
    project.Bind<hub::ISessionDirector>().To<hub::SessionDirector>().AsSingle();
    project.BindInterfacesTo<hub::RecentlyPlayedGamesDirector>().AsSingle();
    project.Bind<hub::IHubCatalogDirector>().FromInstance(catalog);
    project.Bind<hub::IHubCategoryDirector>().FromInstance(category);
    project.BindInterfacesTo<hub::SpriteLazyLoaderDirector>().AsSingle();
    project.Bind<hub::IOrientationDirector>().To<hub::OrientationDirector>().AsSingle().NonLazy();
    project.Bind<hub::IRemoteConfigDirector>().FromInstance(remote);
    project.Bind<hub::IAuthDirector>().FromInstance(auth);
    project.Bind<hub::IAdsDirector>().FromInstance(ads);
    // Both interfaces lead to the same provider, so a game opened through one is seen through the
    // other.
    project.Bind<hub::IWebGameProvider, hub::IWebViewGame>().FromInstance(provider);
    project.Bind<hub::AppsFlyerAnalyticsProvider>().FromMethod(&hub::AnalyticsSimulation::MakeAppsFlyer).AsSingle();

    // Made after the project's bindings, which the scene falls back on for whatever it does not
    // bind itself.
    scene = std::make_unique<platform::DiContainer>(project);
    auto installer = std::make_shared<hub::MainSceneInstaller>(camera->GetComponent<platform::Camera>());
    installer->InstallBindings(*scene);
    scene->Start();
    // Resolved after the scene has started; fsm and conductor are not set before this, so tests
    // use them only after Start.
    fsm = scene->Resolve<hub::FSMCore>();
    conductor = scene->Resolve<hub::WindowsConductorUI>();
}

std::vector<std::string> HubSceneFixture::OpenWindows() const {
    std::vector<std::string> names;
    const auto views = platform::SceneObject::FindObjectsOfType<framework::WindowUI>(true);
    if (views.empty()) return names;
    // Takes the first window's parent as the parent of all of them and walks its children, so the
    // names come in sibling order.
    const auto* parent = views.front()->Object().Parent();
    for (const auto* child : parent->Children()) {
        // Skips children that are already destroyed and those that are not windows.
        if (!child->IsAlive() || !child->GetComponent<framework::WindowUI>()) continue;
        // Instances of a template carry a suffix: "RateUsWindow(Clone)" is reported as
        // "RateUsWindow".
        names.push_back(platform::ReplaceAll(child->Name(), "(Clone)", ""));
    }
    return names;
}

std::shared_ptr<hub::GamePreviewModel> HubSceneFixture::NativeGame() const {
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->name = "Tide Pool";
    model->bundle = NativeBundle;
    model->Version = hub::GameVersion::TryParse("1.2.3");
    model->provider = hub::GameProvider::Native;
    model->orientation = platform::ScreenOrientation::Portrait;
    // Points at the fixture's own server, so the URL depends on the port that server was given
    // when it started.
    model->GameUri = server.Url("/games/tidepool.zip");
    return model;
}

std::shared_ptr<hub::GamePreviewModel> HubSceneFixture::OutsideGame(const std::string& bundle,
                                                                   platform::ScreenOrientation orientation) const {
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->name = "Outside " + bundle;
    model->bundle = bundle;
    model->Version = hub::GameVersion::TryParse("2.0");
    model->provider = hub::GameProvider::Playgama;
    model->orientation = orientation;
    model->GameUri = "https://games.example/" + bundle + "/index.html";
    return model;
}

// The newest view; it needs at least one to have been made and the last one to be still alive.
platform::ScriptedWebView& HubSceneFixture::View() const {
    EXPECT_FALSE(views.empty());
    EXPECT_TRUE(views.back()) << "the last web view is gone";
    return *views.back();
}

void HubSceneFixture::PageLoads() {
    // Starts the page last asked for, so the hub must have requested a load before this is called.
    View().StartPage(View().Loads().back());
    View().FinishPage();
}

// Keeps the order of a real page: it finishes loading first and only then reports that it is
// ready.
void HubSceneFixture::GameStarts() {
    PageLoads();
    GameSends("SystemInitialize");
}

void HubSceneFixture::GameSends(const std::string& command, const std::string& values) {
    // The values go into the query as they are, with no escaping, so a caller must pass text that
    // is already encoded.
    View().DeliverMessage("hubview://message?command=" + command + "&values=" + values);
}

std::vector<std::string> HubSceneFixture::Transitions() const {
    std::vector<std::string> states;
    for (const auto& line : log.Sink().Lines()) {
        const auto at = line.find("] Active state: ");
        // Skips the 16 characters of the marker, leaving just the state's name; lines without it
        // are ignored.
        if (at != std::string::npos) states.push_back(line.substr(at + 16));
    }
    return states;
}

}  // namespace runtimetest
