#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/devbackend/DevBackend.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/HubComposition.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Handle.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/DesktopWindow.h"
#include "platform/webview/IWebView.h"
#include "tests/support/ManualTimerFactory.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WebViewFrames.h"

namespace runtimetest {

// The whole hub in one process as its program runs it: the full composition, the
// development backend with the demo content, the real web view in the hub's
// desktop window, an event system for taps. The data folder outlives a run, so a second composition finds the
// first one's files. The statistics go to the backend, and their timer ticks only when a test ticks it.
class RealHubFixture : public ::testing::Test {
protected:
    RealHubFixture();
    ~RealHubFixture() override;
    void SetUp() override;

    // Starts a run of the full composition (a previous run must have ended).
    void StartRun();
    // Ends the run as the program's end does: scene, then project context.
    void EndRun();

    hub::FSMCore& Fsm() const;
    platform::DiContainer& Scene() const { return composition_->Scene(); }
    template <typename T>
    bool RunUntilState() {
        return RunUntil([&] { return dynamic_cast<const T*>(Fsm().Machine().ActiveState()) != nullptr; });
    }
    // Runs frames until `done` holds; a simulated interstitial shown meanwhile is closed once it offers Close.
    bool RunUntil(const std::function<bool()>& done);

    // The first game of the home catalog with this bundle.
    std::shared_ptr<const hub::GamePreviewModel> Game(const std::string& bundle) const;
    // The game's web view, if one is shown.
    static platform::IWebView* GameView();
    // Clicks the demo game's button of this index (0 Save, 1 Load, 2 Rewarded,
    // 3 Interstitial, 4 Close) as the page's own click handler sees one.
    void ClickGameButton(int index);
    // Whether the game's page has shown the hub's answer starting with this text.
    bool GameHeard(const std::string& answer) const;
    // Taps, as a player would, the scene object of this name, the shown tile of
    // this game, or the shown category title row of this title: each once no
    // simulated ad covers the window (the hub's own interstitials, which come
    // when their delays say, are closed by their button meanwhile, see RunUntil).
    bool Tap(const std::string& objectName);
    bool TapTile(const std::string& bundle);
    bool TapCategory(const std::string& title);
    // Taps the Close button of the shown simulated ad, once it is offered.
    void TapAdClose();
    // The shown tile of this game in an open window (the first one, from the top), if any.
    static hub::PreviewGameItemUI* Tile(const std::string& bundle);
    // The games of the shown tiles, top to bottom and left to right.
    static std::vector<std::string> ShownTiles();
    // Whether every shown tile has its icon.
    static bool ShownTilesHaveIcons();
    // The windows open now, bottom first, by their template names.
    static std::vector<std::string> OpenWindows();
    // The machine's transitions since the fixture began, "BootState", ... in order.
    std::vector<std::string> Transitions() const;
    // Writes a picture of the window, web views included, into the build folder's screenshots.
    // A few frames run first, so that a page just loaded has painted.
    void Picture(const std::string& name);
    // What the window shows now, web views included.
    platform::Screenshot Capture() const;

    testsupport::TempDir root_;
    testsupport::SceneScope scope_;
    mutable testsupport::ScopedLogCapture log_;
    std::unique_ptr<hub::DevBackend> backend_;
    std::vector<std::string> gameLines_;
    std::shared_ptr<testsupport::ManualTimerFactory> timers_ = std::make_shared<testsupport::ManualTimerFactory>();

private:
    void ListenToGame();
    // Waits until no simulated ad covers the window.
    bool WhenClear();

    platform::Handle<platform::SceneObject> events_;
    std::unique_ptr<hub::HubComposition> composition_;
    std::unique_ptr<platform::DesktopWindow> window_;
    std::size_t listened_ = 0;
};

}  // namespace runtimetest
