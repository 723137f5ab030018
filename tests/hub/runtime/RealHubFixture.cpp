#include "tests/hub/runtime/RealHubFixture.h"

#include <algorithm>
#include <filesystem>

#include "framework/windows/WindowUI.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/core/HubSettings.h"
#include "hub/hosting/IWebViewGame.h"
#include "hub/localgames/CacheWorker.h"
#include "hub/ui/ScrollerHeaderAbyss.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerDriver.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/CiSkip.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/SourceTree.h"

namespace runtimetest {

namespace {

constexpr const char* AdPanelName = "SimulatedAdPanel";

// The named part of the shown simulated ad, if an ad is shown.
const platform::SceneObject* AdPart(const std::string& name) {
    const auto* panel = platform::SceneObject::Find(AdPanelName);
    const auto* part = panel ? panel->GetTransform().Find("Backdrop/" + name) : nullptr;
    return part ? &part->Object() : nullptr;
}

// "Interstitial", "Rewarded", ... of the shown simulated ad; empty when none is shown.
std::string ShownAdFormat() {
    const auto* format = AdPart("Format");
    const auto* label = format ? format->GetComponent<platform::Label>() : nullptr;
    return label ? label->Text() : std::string();
}

}  // namespace

RealHubFixture::RealHubFixture() {
    platform::Application::SetPersistentDataPath(root_.Path() / "persistent");
    platform::Application::SetStreamingAssetsPath(testsupport::SourceDir() / "assets/streaming");
    platform::PlayerPrefs::SetStorageFolder(root_.Path() / "persistent");
    hub::DevBackendOptions options;
    options.contentFolder = testsupport::SourceDir() / "assets" / "demo";
    options.moreFileFolders = {std::filesystem::path(HUB_DEMO_BUILD_DIR)};
    backend_ = std::make_unique<hub::DevBackend>(std::move(options));
    backend_->Start(0);
    auto settings = hub::HubSettings::Current();
    settings.UseOneServer(backend_->Address());
    hub::HubSettings::SetCurrent(settings);
}

RealHubFixture::~RealHubFixture() {
    EndRun();
    window_.reset();
    platform::WebViewFactory::ClearBackend();
    platform::GtkWebView::SetDataDirectory({});
    backend_->Stop();
    hub::HubSettings::ResetCurrent();
    platform::Application::Reset();
}

void RealHubFixture::SetUp() {
    if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
    ASSERT_TRUE(platform::GtkMainContext::Initialize());
    platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());
    platform::GtkWebView::SetDataDirectory(root_.Path() / "webkit");
    window_ = std::make_unique<platform::DesktopWindow>("Hub", 360, 640);
}

void RealHubFixture::StartRun() {
    ASSERT_FALSE(composition_) << "the previous run has not ended";
    auto& events = platform::SceneObject::Create("EventSystem");
    events.AddComponent<platform::EventSystem>();
    events_ = &events;
    composition_ = std::make_unique<hub::HubComposition>(false, timers_);
}

void RealHubFixture::EndRun() {
    composition_.reset();
    if (events_) platform::SceneObject::Destroy(*events_);
    events_ = nullptr;
    listened_ = 0;
    scope_.Step();
}

hub::FSMCore& RealHubFixture::Fsm() const { return *Scene().Resolve<hub::FSMCore>(); }

bool RealHubFixture::RunUntil(const std::function<bool()>& done) {
    return testsupport::RunFramesUntil(scope_.Frames(), [&] {
        hub::CacheWorker().WaitUntilIdle();
        ListenToGame();
        if (ShownAdFormat() == "Interstitial") TapAdClose();
        return done();
    });
}

bool RealHubFixture::WhenClear() {
    return RunUntil([] { return platform::SceneObject::Find(AdPanelName) == nullptr; });
}

void RealHubFixture::TapAdClose() {
    if (const auto* close = AdPart("CloseButton"); close && close->ActiveInHierarchy()) {
        platform::PointerDriver pointer(&scope_.Frames());
        pointer.Tap(*close);
    }
}

void RealHubFixture::ListenToGame() {
    if (!composition_) return;
    const auto active = Scene().Resolve<hub::IWebViewGame>()->ActiveGame();
    if (!active) return;
    const auto id = reinterpret_cast<std::size_t>(active->WebGame.get());
    if (id == listened_) return;
    listened_ = id;
    active->WebGame->OnLog().Add([this](int, const std::string& text) { gameLines_.push_back(text); });
}

std::shared_ptr<const hub::GamePreviewModel> RealHubFixture::Game(const std::string& bundle) const {
    for (const auto& row : Scene().Resolve<hub::IHubCatalogDirector>()->Container())
        for (const auto& game : row->games)
            if (game->bundle == bundle) return game;
    return nullptr;
}

platform::IWebView* RealHubFixture::GameView() {
    const auto views = platform::SceneObject::FindObjectsOfType<platform::IWebView>(false);
    return views.empty() ? nullptr : views.front();
}

void RealHubFixture::ClickGameButton(int index) {
    ASSERT_NE(GameView(), nullptr);
    bool done = false;
    GameView()->EvaluateJavaScript(
        "(function(i){var c=document.querySelector('canvas');var b=c.getBoundingClientRect();"
        "var m=8,n=5,w=(c.width-m*(n+1))/n,h=Math.max(36,Math.min(56,c.height/10));"
        "var x=m+i*(w+m)+w/2,y=c.height-h-m+h/2;"
        "c.dispatchEvent(new MouseEvent('click',{bubbles:true,clientX:b.left+x*b.width/c.width,"
        "clientY:b.top+y*b.height/c.height}));return 'clicked';})(" +
            std::to_string(index) + ")",
        [&](const platform::WebViewResultPayload&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
}

bool RealHubFixture::GameHeard(const std::string& answer) const {
    return std::any_of(gameLines_.begin(), gameLines_.end(), [&](const std::string& line) {
        return line.find("From hub: " + answer) != std::string::npos;
    });
}

bool RealHubFixture::Tap(const std::string& objectName) {
    if (!WhenClear()) return false;
    const auto* target = platform::SceneObject::Find(objectName);
    if (!target) return false;
    platform::PointerDriver pointer(&scope_.Frames());
    pointer.Tap(*target);
    return true;
}

namespace {

// What a person sees: shown in the hierarchy, inside the screen, holding a game.
std::vector<hub::PreviewGameItemUI*> VisibleTiles() {
    std::vector<hub::PreviewGameItemUI*> tiles;
    const platform::Rect screen(0, 0, static_cast<float>(platform::Screen::Width()),
                                static_cast<float>(platform::Screen::Height()));
    for (auto* tile : platform::SceneObject::FindObjectsOfType<hub::PreviewGameItemUI>(false)) {
        if (!tile->Data() || !tile->Object().ActiveInHierarchy()) continue;
        if (!screen.Contains(platform::PointerDriver::CenterOf(tile->Object()))) continue;
        tiles.push_back(tile);
    }
    // Screen coordinates grow upwards.
    std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) {
        const auto pa = platform::PointerDriver::CenterOf(a->Object());
        const auto pb = platform::PointerDriver::CenterOf(b->Object());
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return tiles;
}

}  // namespace

hub::PreviewGameItemUI* RealHubFixture::Tile(const std::string& bundle) {
    for (auto* tile : VisibleTiles())
        if (tile->Data()->bundle == bundle) return tile;
    return nullptr;
}

std::vector<std::string> RealHubFixture::ShownTiles() {
    std::vector<std::string> bundles;
    for (const auto* tile : VisibleTiles()) bundles.push_back(tile->Data()->bundle);
    return bundles;
}

bool RealHubFixture::ShownTilesHaveIcons() {
    const auto tiles = VisibleTiles();
    return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(), [](const auto* tile) {
        return tile->_icon && tile->_icon->Sprite() != nullptr;
    });
}

bool RealHubFixture::TapTile(const std::string& bundle) {
    if (!WhenClear()) return false;
    const auto* tile = Tile(bundle);
    if (!tile) return false;
    platform::PointerDriver pointer(&scope_.Frames());
    pointer.Tap(tile->Object());
    return true;
}

bool RealHubFixture::TapCategory(const std::string& title) {
    if (!WhenClear()) return false;
    for (const auto* header : platform::SceneObject::FindObjectsOfType<hub::ScrollerHeaderAbyss>(false)) {
        if (!header->Object().ActiveInHierarchy() || !header->_title || header->_title->Text() != title) continue;
        platform::PointerDriver pointer(&scope_.Frames());
        pointer.Tap(header->Object());
        return true;
    }
    return false;
}

std::vector<std::string> RealHubFixture::OpenWindows() {
    std::vector<std::string> names;
    const auto views = platform::SceneObject::FindObjectsOfType<framework::WindowUI>(false);
    if (views.empty()) return names;
    for (const auto* child : views.front()->Object().Parent()->Children()) {
        if (!child->IsAlive() || !child->ActiveInHierarchy() || !child->GetComponent<framework::WindowUI>()) continue;
        names.push_back(platform::ReplaceAll(child->Name(), "(Clone)", ""));
    }
    return names;
}

std::vector<std::string> RealHubFixture::Transitions() const {
    std::vector<std::string> states;
    for (const auto& line : log_.Sink().Lines())
        if (const auto at = line.find("] Active state: "); at != std::string::npos) states.push_back(line.substr(at + 16));
    return states;
}

void RealHubFixture::Picture(const std::string& name) {
    ASSERT_TRUE(window_);
    int frames = 0;
    EXPECT_TRUE(RunUntil([&] { return window_->IsShown() && ++frames > 20; }));
    EXPECT_TRUE(testsupport::SaveScreenshot(window_->Capture(), name)) << name;
}

platform::Screenshot RealHubFixture::Capture() const { return window_ ? window_->Capture() : platform::Screenshot{}; }

}  // namespace runtimetest
