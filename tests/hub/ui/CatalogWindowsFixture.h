#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/ui/CatalogData.h"
#include "hub/ui/CategoryData.h"
#include "hub/ui/IHubGameLoader.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/ui/RecyclingListScroller.h"
#include "platform/webview/ScriptedWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/hub/runtime/RuntimeFakes.h"
#include "tests/hub/ui/FakeSpriteLoader.h"
#include "tests/hub/ui/HubWindowsFixture.h"

namespace uitest {

using GameList = std::vector<std::shared_ptr<hub::GamePreviewModel>>;

// Games "<prefix><i>" with bundles "com.test.<prefix><i>" and their own icon addresses.
GameList Games(const std::string& prefix, int count);
std::shared_ptr<hub::GameContainer> Group(std::optional<std::string> id, std::string name, GameList games);

// Page requests that the test answers one by one, oldest first.
class PendingPages {
public:
    platform::Task<bool> Next() {
        pending_.emplace_back();
        ++requests;
        return pending_.back().GetTask();
    }
    // `before` runs first, as a director adds games and raises its event before it answers.
    void Answer(bool result, const std::function<void()>& before = {}) {
        ASSERT_FALSE(pending_.empty()) << "no page was asked for";
        auto source = pending_.front();
        pending_.pop_front();
        if (before) before();
        source.SetResult(result);
    }
    std::size_t Pending() const { return pending_.size(); }
    // Ends the pages never answered: work awaiting them holds what awaits it.
    void CancelAll() {
        for (auto& page : pending_) page.TrySetCanceled();
        pending_.clear();
    }
    int requests = 0;

private:
    std::deque<platform::TaskCompletionSource<bool>> pending_;
};

class ControlledCatalog final : public hub::IHubCatalogDirector {
public:
    const std::vector<std::shared_ptr<hub::GameContainer>>& Container() const override { return rows; }
    platform::Event<>& OnCatalogUpdate() override { return update; }
    platform::Task<bool> InitializeAsync(std::string, std::string, platform::CancellationToken,
                                         hub::ProgressSink) override {
        return platform::Task<bool>::FromResult(true);
    }
    platform::Task<bool> LoadNextPartData(hub::ProgressSink) override { return pages.Next(); }

    std::vector<std::shared_ptr<hub::GameContainer>> rows;
    platform::Event<> update;
    PendingPages pages;
};

class ControlledCategories final : public hub::IHubCategoryDirector {
public:
    const std::vector<std::shared_ptr<hub::GameContainer>>& Categories() const override { return categories; }
    std::shared_ptr<const hub::GameContainer> Category() const override { return current; }
    platform::Event<>& OnCategoriesUpdate() override { return categoriesUpdate; }
    platform::Event<const std::string&>& OnCategoryUpdate() override { return categoryUpdate; }
    platform::Task<bool> InitializeAsync(std::string, platform::CancellationToken, hub::ProgressSink) override {
        return platform::Task<bool>::FromResult(true);
    }
    platform::Task<bool> LoadCategories(hub::ProgressSink) override { return pages.Next(); }
    platform::Task<bool> LoadCategoryData(std::string id, int count, hub::ProgressSink) override {
        asked.emplace_back(id, count);
        return pages.Next();
    }

    std::vector<std::shared_ptr<hub::GameContainer>> categories;
    std::shared_ptr<hub::GameContainer> current;
    platform::Event<> categoriesUpdate;
    platform::Event<const std::string&> categoryUpdate;
    std::vector<std::pair<std::string, int>> asked;
    PendingPages pages;
};

class ListedRecentlyPlayed final : public hub::IRecentlyPlayedGamesDirector {
public:
    void Save(const std::string& id) override {
        std::erase(ids, id);
        ids.insert(ids.begin(), id);
    }
    std::vector<std::string> Get() override { return ids; }
    std::optional<hub::UtcDateTime> GetTime(const std::string&) override { return std::nullopt; }

    std::vector<std::string> ids;
};

// Impressions against a table emptied by the test, as the statistics batch empties it.
class ImpressionAnalytics final : public runtimetest::RecordingAnalytics {
public:
    bool MenuShowBundleOnce(const std::string& bundle) override {
        if (!table->CountOnce(bundle)) return false;
        shown.push_back(bundle);
        return true;
    }
    std::shared_ptr<hub::ShowBundleStatistics> GetShowBundleStatistics() override { return table; }

    std::shared_ptr<hub::ShowBundleStatistics> table = std::make_shared<hub::ShowBundleStatistics>();
    std::vector<std::string> shown;
};

class RecordingGameLoader final : public hub::IHubGameLoader {
public:
    void LoadGame(std::shared_ptr<const hub::GamePreviewModel> data) override { loaded.push_back(std::move(data)); }
    std::vector<std::shared_ptr<const hub::GamePreviewModel>> loaded;
};

// The services of the catalog windows, made before the windows' container.
struct CatalogServices {
    ~CatalogServices() {
        catalog->pages.CancelAll();
        categories->pages.CancelAll();
    }
    std::shared_ptr<ControlledCatalog> catalog = std::make_shared<ControlledCatalog>();
    std::shared_ptr<ControlledCategories> categories = std::make_shared<ControlledCategories>();
    std::shared_ptr<ListedRecentlyPlayed> recent = std::make_shared<ListedRecentlyPlayed>();
    std::shared_ptr<FakeSpriteLoader> icons = std::make_shared<FakeSpriteLoader>();
    std::shared_ptr<ImpressionAnalytics> analytics = std::make_shared<ImpressionAnalytics>();
    std::shared_ptr<RecordingGameLoader> games = std::make_shared<RecordingGameLoader>();

    void BindTo(platform::DiContainer& container);
};

// What the rows of a list are: "H:<title>", "R<n>" (sideways), "C<n>" (container).
std::vector<std::string> Outline(const std::vector<std::shared_ptr<hub::CatalogData>>& rows);
std::vector<std::string> Outline(const std::vector<std::shared_ptr<hub::CategoryData>>& rows);
// The names of the games in the visible cells, top to bottom.
std::vector<std::string> VisibleGames(platform::RecyclingListScroller& list);

// The hub's windows over the catalog windows' services of `TServices`, made
// before the windows' container; web games are supported.
template <typename TServices>
class CatalogWindowsTest : protected TServices, public HubWindowsFixture {
protected:
    CatalogWindowsTest() : HubWindowsFixture([this](platform::DiContainer& c) { this->BindTo(c); }) {
        platform::WebViewFactory::SetBackend(platform::ScriptedWebView::Backend());
    }
    ~CatalogWindowsTest() override { platform::WebViewFactory::ClearBackend(); }

    // Moves the list and runs the frame that reports the move.
    void ScrollTo(platform::RecyclingListScroller& list, float normalized) {
        list.SetNormalizedScrollPosition(normalized);
        scope.Step();
    }
    // The load-error window's Retry.
    void TapRetry() {
        const auto error = conductor->Get<hub::LoadErrorWindowMediatorUI>();
        Tap(Find(error->View()->Object(), "RetryButton"));
    }
};

using CatalogWindowsFixture = CatalogWindowsTest<CatalogServices>;

}  // namespace uitest
