// Scrolling the home window through a catalog of 1,000 games on a 540 x 960
// screen: 60 frames that move the list a little further each, every frame run
// (update) and drawn (render) as the hub does. Counters: the cells and tiles made
// over the whole run, which recycling keeps near what one screen shows.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/transitions/GuiInstaller.h"
#include "framework/windows/WindowsManager.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/catalog/ISpriteLazyLoaderDirector.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/runtime/ContainerMediatorInstantiator.h"
#include "hub/runtime/ContainerObjectFactory.h"
#include "hub/ui/GameSelectionWindowMediatorUI.h"
#include "hub/ui/IHubGameLoader.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/FrameDriver.h"
#include "platform/render/UiRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Games = 1000;
// The games are split evenly, so each row holds 1000 / 10 = 100.
constexpr int Rows = 10;
constexpr int Frames = 60;

// Complete once constructed: the loads answer true at once and change nothing, so the frames
// measure the window and not a catalog at work.
class Catalog final : public hub::IHubCatalogDirector {
public:
    Catalog() {
        for (int row = 0; row < Rows; ++row) {
            auto group = std::make_shared<hub::GameContainer>();
            group->name = "Row " + std::to_string(row);
            for (int i = 0; i < Games / Rows; ++i) {
                auto game = std::make_shared<hub::GamePreviewModel>();
                game->name = "Game " + std::to_string(row) + "-" + std::to_string(i);
                // Row 3, game 42 gives com.bench.g3042. The factor keeps bundles, and the icon
                // addresses made from them, distinct while a row has at most 1,000 games.
                game->bundle = "com.bench.g" + std::to_string(row * 1000 + i);
                game->ImageUri = "http://icons.bench/" + game->bundle + ".png";
                group->games.push_back(std::move(game));
            }
            rows.push_back(std::move(group));
        }
    }
    const std::vector<std::shared_ptr<hub::GameContainer>>& Container() const override { return rows; }
    platform::Event<>& OnCatalogUpdate() override { return update; }
    platform::Task<bool> InitializeAsync(std::string, std::string, platform::CancellationToken,
                                         hub::ProgressSink) override {
        return platform::Task<bool>::FromResult(true);
    }
    // Success without new rows: however often the window asks for more, the list keeps its length.
    platform::Task<bool> LoadNextPartData(hub::ProgressSink) override { return platform::Task<bool>::FromResult(true); }

    std::vector<std::shared_ptr<hub::GameContainer>> rows;
    platform::Event<> update;
};

// Leaves the home window with the catalog's rows alone: the list is empty and no category is
// selected.
class NoCategories final : public hub::IHubCategoryDirector {
public:
    const std::vector<std::shared_ptr<hub::GameContainer>>& Categories() const override { return none; }
    std::shared_ptr<const hub::GameContainer> Category() const override { return nullptr; }
    platform::Event<>& OnCategoriesUpdate() override { return updated; }
    platform::Event<const std::string&>& OnCategoryUpdate() override { return categoryUpdated; }
    platform::Task<bool> InitializeAsync(std::string, platform::CancellationToken, hub::ProgressSink) override {
        return platform::Task<bool>::FromResult(true);
    }
    platform::Task<bool> LoadCategories(hub::ProgressSink) override { return platform::Task<bool>::FromResult(true); }
    platform::Task<bool> LoadCategoryData(std::string, int, hub::ProgressSink) override {
        return platform::Task<bool>::FromResult(true);
    }

    // The getters return references, so even the empty list and the events must be members that
    // live as long as the object.
    std::vector<std::shared_ptr<hub::GameContainer>> none;
    platform::Event<> updated;
    platform::Event<const std::string&> categoryUpdated;
};

// Forgets what it is told to save, so each repetition starts from the same empty history.
class NothingPlayed final : public hub::IRecentlyPlayedGamesDirector {
public:
    void Save(const std::string&) override {}
    std::vector<std::string> Get() override { return {}; }
    std::optional<hub::UtcDateTime> GetTime(const std::string&) override { return std::nullopt; }
};

// Every icon is in the cache already: one shared sprite.
class LoadedIcons final : public hub::ISpriteLazyLoaderDirector {
public:
    platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&>& OnSpriteLoaded() override {
        return loaded;
    }
    // True for any address, which goes with GetLoadedSprite below: it has a sprite for each of
    // them, and the load calls have nothing left to do.
    bool HasLoadedSprite(const std::string&) const override { return true; }
    std::shared_ptr<platform::Sprite> GetLoadedSprite(const std::string&) const override { return sprite; }
    void LoadSprite(const std::string&) override {}
    void CancelLoadSprite(const std::string&) override {}

    std::shared_ptr<platform::Sprite> sprite = platform::Sprite::Create(std::make_shared<platform::Texture2D>(64, 64));
    platform::Event<const std::string&, const std::shared_ptr<platform::Sprite>&> loaded;
};

class NoLaunch final : public hub::IHubGameLoader {
public:
    void LoadGame(std::shared_ptr<const hub::GamePreviewModel>) override {}
};

struct HomeScene {
    HomeScene() {
        // Set before the window opens, so that it is laid out for the size that is later drawn.
        platform::Screen::SetResolution(Width, Height);
        container.Bind<hub::IHubCatalogDirector>().FromInstance(std::make_shared<Catalog>());
        container.Bind<hub::IHubCategoryDirector>().FromInstance(std::make_shared<NoCategories>());
        container.Bind<hub::IRecentlyPlayedGamesDirector>().FromInstance(std::make_shared<NothingPlayed>());
        container.Bind<hub::ISpriteLazyLoaderDirector>().FromInstance(std::make_shared<LoadedIcons>());
        container.Bind<hub::IAnalyticsDirector>().FromInstance(std::make_shared<hub::AnalyticsStub>());
        container.Bind<hub::IHubGameLoader>().FromInstance(std::make_shared<NoLaunch>());
        container.Bind<hub::IWebGameProvider>().FromInstance(std::make_shared<hub::WebViewProvider>());
        container.Bind<framework::IWindowsManager>()
            .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<framework::IWindowsManager> {
                // The container resolves itself to get the shared pointer that both factories
                // below take. As the binding is single, the destructor's Resolve returns this same
                // manager and closes the windows it opened.
                auto self = c.Resolve<platform::DiContainer>();
                auto factory = framework::GuiInstaller::WindowFactory(
                    std::make_shared<hub::ContainerMediatorInstantiator>(self),
                    framework::ResourceManagerInstaller::ByKey(), std::make_shared<hub::ContainerObjectFactory>(self));
                return std::make_shared<framework::WindowsManager>(factory, nullptr);
            })
            .AsSingle();
        container.Bind<hub::WindowsConductorUI>().AsSingle();
        container.Start();
        home = container.Resolve<hub::WindowsConductorUI>()->OpenGameSelection();
        // Runs one frame outside the timing, so that work the opening leaves to the next frame
        // does not fall into the first measured one.
        frames.Step();
    }
    ~HomeScene() {
        container.Resolve<framework::IWindowsManager>()->CloseWindows();
        // Closing can leave objects to be let go in a frame, so one more runs while the container
        // and the driver still exist.
        frames.Step();
    }

    platform::RecyclingListScroller& List() const { return *home->View()->Scroller(); }

    platform::FrameDriver frames;
    platform::DiContainer container;
    std::shared_ptr<hub::GameSelectionWindowMediatorUI> home;
};

// Cells of the lists in the scene, tiles included, shown or pooled.
std::size_t CellsMade() { return platform::SceneObject::FindObjectsOfType<platform::RecyclingListCellView>(true).size(); }
std::size_t TilesMade() { return platform::SceneObject::FindObjectsOfType<hub::PreviewGameItemUI>(true).size(); }

void BM_ScrollHomeWindow(benchmark::State& state) {
    // Counted before the scene is built, so the differences at the end include the cells made
    // while opening the window but not objects that were there already.
    const auto cellsBefore = CellsMade();
    const auto tilesBefore = TilesMade();
    HomeScene scene;
    auto& list = scene.List();
    // One picture in memory serves all frames; it is made before the loop so that its allocation
    // is not timed.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(surface);
    platform::UiRenderer renderer;
    // A full screen scrolled per second: about 60 rows of three over the run.
    const float step = list.ViewportSize() / 6.0f;
    float position = 0;
    for (auto _ : state) {
        // Sixty steps of a sixth of the viewport come to ten viewport heights in a run.
        position += step;
        // Past the end it starts again from the top, so the list goes on moving instead of resting
        // at its limit.
        if (position > list.ScrollSize()) position = 0;
        list.SetScrollPosition(position);
        // The new position is set before the frame runs, and the renderer takes up the scene after
        // it, so each picture shows the position of its own frame.
        scene.frames.Step();
        renderer.Update(Width, Height);
        renderer.Draw(cr);
        // Finishes any drawing cairo still has pending, so that its cost falls inside the measured
        // frame.
        cairo_surface_flush(surface);
    }
    // Taken while the scene still exists, since the counts find only living objects. The scene's
    // destructor runs after the loop and is not timed.
    state.counters["cells_made"] = static_cast<double>(CellsMade() - cellsBefore);
    state.counters["tiles_made"] = static_cast<double>(TilesMade() - tilesBefore);
    // The cells in use at the last position, as a measure for cells_made: with recycling the two
    // stay close, however far the list has moved.
    state.counters["rows_visible"] = static_cast<double>(list.ActiveCellViews().size());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
// The fixed iteration count makes each repetition scroll the same distance, so the counters can be
// compared; otherwise the library would choose a count by time. Each of the five repetitions
// builds its own scene.
BENCHMARK(BM_ScrollHomeWindow)->Iterations(Frames)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
