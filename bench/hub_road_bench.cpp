// Figures of the whole hub in one process, as its program runs it (real clock,
// frames paced at the target rate, the real web view in the desktop window), on
// the development backend: the boot to the home rows, and from the tap on a game
// (the machine's LoadGame, which a tile's tap calls) to the game's first message,
// once on a cache miss of a ~50 MB build and once on the cache hit that follows.
// Prints the medians over the runs. Needs a display (run under xvfb-run).
//   hub_road_bench [runs]   (default 5)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "BenchZip.h"
#include "app/devbackend/DevBackend.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/core/HubSettings.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/hosting/IWebViewGame.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/HubComposition.h"
#include "hub/runtime/MenuState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/shell/DesktopWindow.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* Bundle = "com.demohub.gemgarden";
constexpr std::size_t PaddingBytes = 50u << 20;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr double TimeLimitSeconds = 120.0;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo game's build with a ~50 MB packed asset beside it, as a build's
// archive under games/ of `folder`.
void WriteBigBuild(const fs::path& folder) {
    const fs::path build = fs::path(HUB_DEMO_BUILD_DIR) / "builds" / Bundle;
    BenchFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(build))
        if (entry.is_regular_file())
            files.emplace_back(fs::relative(entry.path(), build).generic_string(), ReadAll(entry.path()));
    files.emplace_back("StreamingAssets/bench-padding.bin", BenchBytes(PaddingBytes, 7, 10));
    fs::create_directories(folder / "games");
    WriteBenchZip(folder / "games" / (std::string(Bundle) + ".zip"), files);
}

// Runs paced frames until `done`; the seconds it took, or a negative value past the limit.
double SecondsUntil(const std::function<bool()>& done) {
    const auto start = Clock::now();
    auto next = start;
    while (!done()) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > TimeLimitSeconds) return -1;
        platform::Engine::Instance().RunFrame();
        next += std::chrono::microseconds(static_cast<long>(FrameSeconds * 1e6));
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct RunFigures {
    double bootToRows = -1;
    double missToMessage = -1;
    double hitToMessage = -1;
};

double TapToFirstMessage(hub::HubComposition& hub, const std::shared_ptr<const hub::GamePreviewModel>& game) {
    auto webGame = hub.Scene().Resolve<hub::IWebViewGame>();
    bool heard = false;
    const auto subscription = webGame->OnReceiveEvent().Add(
        [&](Quorvane::GameHubCommand, const std::optional<std::string>&) { heard = true; });
    hub.Scene().Resolve<hub::FSMCore>()->LoadGame(game);
    const double seconds = SecondsUntil([&] { return heard; });
    webGame->OnReceiveEvent().Remove(subscription);
    return seconds;
}

RunFigures Run(const fs::path& data) {
    RunFigures figures;
    platform::Application::SetPersistentDataPath(data);
    platform::PlayerPrefs::SetStorageFolder({});
    std::unique_ptr<hub::HubComposition> hub;
    const auto start = Clock::now();
    platform::Engine::Instance().Start([&] { hub = std::make_unique<hub::HubComposition>(false); });
    auto fsm = hub->Scene().Resolve<hub::FSMCore>();
    const auto inMenu = [&] { return dynamic_cast<const hub::MenuState*>(fsm->Machine().ActiveState()) != nullptr; };
    if (SecondsUntil([&] { return inMenu() && !hub->Scene().Resolve<hub::IHubCatalogDirector>()->Container().empty(); }) >= 0)
        figures.bootToRows = std::chrono::duration<double>(Clock::now() - start).count();

    std::shared_ptr<const hub::GamePreviewModel> game;
    for (const auto& row : hub->Scene().Resolve<hub::IHubCatalogDirector>()->Container())
        for (const auto& candidate : row->games)
            if (candidate->bundle == Bundle) game = candidate;
    if (game) {
        figures.missToMessage = TapToFirstMessage(*hub, game);
        hub->Scene().Resolve<hub::IWebGameProvider>()->Close();
        SecondsUntil(inMenu);
        figures.hitToMessage = TapToFirstMessage(*hub, game);
        hub->Scene().Resolve<hub::IWebGameProvider>()->Close();
        SecondsUntil(inMenu);
    }
    hub.reset();
    platform::SceneManager::Reset();
    platform::Engine::Instance().RunFrame();
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!platform::GtkMainContext::Initialize()) {
        std::fprintf(stderr, "hub_road_bench: needs a display; run it under xvfb-run\n");
        return 1;
    }
    const fs::path work = fs::temp_directory_path() / ("hub_road_bench." + std::to_string(::getpid()));
    fs::create_directories(work);
    WriteBigBuild(work / "served");

    hub::DevBackendOptions options;
    options.contentFolder = fs::path(HUB_SOURCE_TREE) / "assets" / "demo";
    options.moreFileFolders = {work / "served", fs::path(HUB_DEMO_BUILD_DIR)};
    hub::DevBackend backend(std::move(options));
    backend.Start(0);
    auto settings = hub::HubSettings::Current();
    settings.UseOneServer(backend.Address());
    hub::HubSettings::SetCurrent(settings);
    platform::Application::SetStreamingAssetsPath(fs::path(HUB_SOURCE_TREE) / "assets" / "streaming");
    platform::GtkWebView::SetDataDirectory(work / "webkit");
    platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());

    std::vector<double> boot, miss, hit;
    int failed = 0;
    {
        platform::DesktopWindow window("Hub bench", 540, 960);
        for (int i = 0; i < runs; ++i) {
            const RunFigures figures = Run(work / ("data-" + std::to_string(i)));
            std::printf("run %d: boot to rows %.3f s, tap to first message: miss %.3f s, hit %.3f s\n", i + 1,
                        figures.bootToRows, figures.missToMessage, figures.hitToMessage);
            if (figures.bootToRows < 0 || figures.missToMessage < 0 || figures.hitToMessage < 0) ++failed;
            boot.push_back(figures.bootToRows);
            miss.push_back(figures.missToMessage);
            hit.push_back(figures.hitToMessage);
        }
    }
    std::printf("median over %d runs (archive %.1f MB):\n", runs,
                static_cast<double>(fs::file_size(work / "served" / "games" / (std::string(Bundle) + ".zip"))) / 1e6);
    std::printf("  composition start to the home rows  %.3f s\n", Median(boot));
    std::printf("  tap to first message, cache miss    %.3f s\n", Median(miss));
    std::printf("  tap to first message, cache hit     %.3f s\n", Median(hit));
    platform::WebViewFactory::ClearBackend();
    backend.Stop();
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return failed == 0 ? 0 : 1;
}
