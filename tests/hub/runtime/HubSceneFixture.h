#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/localgames/CacheWorker.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/MainSceneInstaller.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Handle.h"
#include "platform/webview/ScriptedWebView.h"
#include "tests/hub/runtime/RuntimeFakes.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace runtimetest {

// The hub's scene on the manual clock: the main scene composition over a project
// context of real caches, downloads, orientation, sessions and web game provider,
// with the outside services faked, and the scripted web view. Nothing starts
// until Start(); the test sets its fakes up first.
class HubSceneFixture : public ::testing::Test {
protected:
    static constexpr const char* NativeBundle = "com.mossfern.tidepool";

    HubSceneFixture();
    ~HubSceneFixture() override;

    // Builds the scene and boots, as the app's start does.
    void Start();
    // Runs frames until the machine's active state is T (false after a limit).
    // A frame waits for the game unpacking in progress, so the frame count does
    // not depend on the machine's speed.
    template <typename T>
    bool RunUntilState(int maxFrames = 3000) {
        return scope.Frames().RunUntil(
            [this] {
                hub::CacheWorker().WaitUntilIdle();
                return ActiveIs<T>();
            },
            maxFrames);
    }
    template <typename T>
    bool ActiveIs() const {
        return dynamic_cast<const T*>(fsm->Machine().ActiveState()) != nullptr;
    }

    // The windows open now, bottom first, by their template keys.
    std::vector<std::string> OpenWindows() const;
    // A hub game whose zip the local server hands out.
    std::shared_ptr<hub::GamePreviewModel> NativeGame() const;
    // An outside game by its address.
    std::shared_ptr<hub::GamePreviewModel> OutsideGame(const std::string& bundle,
                                                      platform::ScreenOrientation orientation) const;
    // The last web view made.
    platform::ScriptedWebView& View() const;
    // The game's page plays its part: the page loads, then the game reports in.
    void PageLoads();
    void GameStarts();
    void GameSends(const std::string& command, const std::string& values = "null");
    // Lines of the machine's transitions, "BootState", "MenuState", ..., in order.
    std::vector<std::string> Transitions() const;

    testsupport::TempDir root;
    testsupport::SceneScope scope;
    mutable testsupport::ScopedLogCapture log;
    testsupport::LocalHttpServer server;
    int zipRequests = 0;
    int zipFailuresLeft = 0;
    // The server hands out something that is no zip archive.
    bool zipBroken = false;

    std::shared_ptr<FakeRemoteConfigDirector> remote = std::make_shared<FakeRemoteConfigDirector>();
    std::shared_ptr<FakeServerSelection> selection = std::make_shared<FakeServerSelection>();
    std::shared_ptr<FakeCatalogDirector> catalog = std::make_shared<FakeCatalogDirector>();
    std::shared_ptr<FakeCategoryDirector> category = std::make_shared<FakeCategoryDirector>();
    std::shared_ptr<FakeAuthDirector> auth = std::make_shared<FakeAuthDirector>();
    std::shared_ptr<CountingAdsDirector> ads = std::make_shared<CountingAdsDirector>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<hub::WebViewProvider> provider = std::make_shared<hub::WebViewProvider>();

    platform::DiContainer project;
    std::unique_ptr<platform::DiContainer> scene;
    std::shared_ptr<hub::FSMCore> fsm;
    std::shared_ptr<hub::WindowsConductorUI> conductor;
    platform::Handle<platform::SceneObject> camera;
    std::vector<platform::Handle<platform::ScriptedWebView>> views;
};

}  // namespace runtimetest
