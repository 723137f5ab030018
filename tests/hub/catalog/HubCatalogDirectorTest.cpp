#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/analytics/PlayInstallReferrerManager.h"
#include "hub/catalog/CatalogPagination.h"
#include "hub/catalog/CatalogStatic.h"
#include "platform/core/DotNetText.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "tests/hub/catalog/DirectorBackend.h"

namespace {

class HubCatalogDirectorTest : public catalogtest::DirectorBackendTest {
protected:
    HubCatalogDirectorTest() {
        Write("catalog.json", Document({Group("", "A", {"a1", "a2"}), Group("", "B", {"b1"}), Group("", "A", {"a3"})}));
        Start(2);
        BuildRemoteConfig();
    }

    std::vector<std::string> CatalogRequests() const {
        std::vector<std::string> pages;
        for (const auto& target : Requests())
            if (target.starts_with("/catalog?")) pages.push_back(target);
        return pages;
    }

    // Counts OnCatalogUpdate.
    void Watch(hub::HubCatalogDirector& director) {
        director.OnCatalogUpdate().Add([this] { ++updates_; });
    }

    // A fault body with the backend's address in place of "${BASE}".
    std::string Body(const std::string& document) const {
        return "body:" + platform::ReplaceAll(document, "${BASE}", backend_->Address());
    }

    int updates_ = 0;
};

TEST_F(HubCatalogDirectorTest, PagesAreMergedIntoRowsByTitle) {
    SelectBackend();
    auto director = MakeCatalogDirector();
    Watch(*director);
    std::vector<float> progress;
    EXPECT_TRUE(Await(director->InitializeAsync("null", "", {}, [&](float value) { progress.push_back(value); })));
    EXPECT_EQ(Outline(director->Container()), "A:a1,a2");
    EXPECT_EQ(updates_, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    EXPECT_TRUE(Await(director->LoadNextPartData({})));
    EXPECT_EQ(Outline(director->Container()), "A:a1,a2,a3|B:b1") << "new rows at the end, old rows grow";
    EXPECT_EQ(updates_, 2);

    EXPECT_TRUE(Await(director->LoadNextPartData({}))) << "the end page is a page";
    EXPECT_TRUE(Await(director->LoadNextPartData({})));
    EXPECT_EQ(updates_, 2) << "the end adds nothing and raises nothing";
    EXPECT_EQ(CatalogRequests(), (std::vector<std::string>{"/catalog?page=1&pl=1", "/catalog?page=2&pl=1",
                                                           "/catalog?page=3&pl=1", "/catalog?page=3&pl=1"}));
    EXPECT_EQ(director->Container()[0]->games[0]->GameUri, Url("/games/a1.zip"));
    EXPECT_FALSE(director->Container()[0]->id.has_value());
}

TEST_F(HubCatalogDirectorTest, TheTestedGroupGoesIntoTheQueryEncoded) {
    SelectBackend();
    const struct {
        const char* group;
        const char* query;
    } cases[] = {
        {"null", "/catalog?page=1&pl=1"},
        {"B", "/catalog?page=1&test=B&pl=1"},
        {"a&b={0}", "/catalog?page=1&test=a%26b%3D%7B0%7D&pl=1"},
        {"NULL", "/catalog?page=1&test=NULL&pl=1"},
    };
    for (const auto& [group, query] : cases) {
        backend_->ClearFaults();
        auto director = MakeCatalogDirector();
        EXPECT_TRUE(Await(director->InitializeAsync(group, "", {}, {})));
        EXPECT_EQ(CatalogRequests().back(), query) << group;
    }
}

TEST_F(HubCatalogDirectorTest, WithoutAServerTheStaticFileIsTheCatalog) {
    auto director = MakeCatalogDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->InitializeAsync("B", Url("/catalog.json"), {}, {})));
    EXPECT_EQ(Outline(director->Container()), "A:a1,a2,a3|B:b1");
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(log_->Contains("Static config: " + Url("/catalog.json")));

    EXPECT_TRUE(Await(director->LoadNextPartData({})));
    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/catalog.json"})) << "read once";
}

TEST_F(HubCatalogDirectorTest, AnUnreadablePageFailsTheLoad) {
    SelectBackend();
    AddFault("/catalog?page=1&pl=1", "body:not json");
    auto director = MakeCatalogDirector();
    EXPECT_FALSE(Await(director->InitializeAsync("null", "", {}, {})));
    EXPECT_TRUE(director->Container().empty());
}

TEST_F(HubCatalogDirectorTest, AnUnreadableRecordIsSkippedAndTheRestOfThePageLoads) {
    SelectBackend();
    auto page = nlohmann::json::parse(Document({Group("", "A", {"a1", "a2", "a3"})}));
    page["data"][0]["bundles"][0]["gameUrl"] = "javascript:alert(1)";
    page["data"][0]["bundles"][2]["version"] = "1";
    AddFault("/catalog?page=1&pl=1", Body(page.dump()));
    auto director = MakeCatalogDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->InitializeAsync("null", "", {}, {})));
    EXPECT_EQ(Outline(director->Container()), "A:a2");
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(log_->Contains("[HubCatalog] Skipped an unreadable game record (bundle 'com.test.a1', id 'a1'): "
                               "Invalid GameUrl: 'javascript:alert(1)' is not a valid absolute URI."));
    EXPECT_TRUE(log_->Contains("Invalid Version: '1' is not a valid version string."));
}

TEST_F(HubCatalogDirectorTest, AGameInTwoRowsIsOneModel) {
    SelectBackend();
    AddFault("/catalog?page=1&pl=1", Body(Document({Group("", "A", {"a1"}), Group("", "a", {"a1"}), Group("", "B", {"b1"})})));
    auto director = MakeCatalogDirector();
    EXPECT_TRUE(Await(director->InitializeAsync("null", "", {}, {})));
    ASSERT_EQ(Outline(director->Container()), "A:a1|a:a1|B:b1") << "titles differing in case are two rows";
    EXPECT_EQ(director->Container()[0]->games[0], director->Container()[1]->games[0]);
}

TEST_F(HubCatalogDirectorTest, AReinitialisationDuringALoadAddsTheRowsOnce) {
    SelectBackend();
    AddFault("/catalog?page=1*", "slow:5");
    auto director = MakeCatalogDirector();
    const auto first = director->InitializeAsync("null", "", {}, {});
    const auto second = director->InitializeAsync("null", "", {}, {});
    EXPECT_TRUE(Finish(first));
    EXPECT_TRUE(Finish(second));
    EXPECT_FALSE(first.Result()) << "the earlier boot's page counts for nothing";
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(Outline(director->Container()), "A:a1,a2");
}

TEST_F(HubCatalogDirectorTest, DisposalEndsEveryLoad) {
    SelectBackend();
    AddFault("/catalog?page=1*", "slow:5");
    auto director = MakeCatalogDirector();
    const auto loading = director->InitializeAsync("null", "", {}, {});
    director->Dispose();
    EXPECT_TRUE(Finish(loading));
    EXPECT_TRUE(loading.IsCanceled() || !loading.Result());
    EXPECT_FALSE(Await(director->LoadNextPartData({})));
}

TEST_F(HubCatalogDirectorTest, PagingWithoutASourceAddsNothing) {
    auto director = MakeCatalogDirector();
    Watch(*director);
    EXPECT_TRUE(Await(director->LoadNextPartData({}))) << "before InitializeAsync";
    EXPECT_EQ(updates_, 0);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(HubCatalogDirectorTest, AFreshOrganicInstallWithoutAdsGetsTheLimitedCatalog) {
    SelectBackend();
    MakeFreshOrganicInstall();
    auto director = MakeCatalogDirector();
    Watch(*director);
    std::vector<float> progress;
    EXPECT_TRUE(Await(director->InitializeAsync("null", "", {}, [&](float value) { progress.push_back(value); })));
    ASSERT_EQ(director->Container().size(), 1u);
    const auto& row = *director->Container()[0];
    EXPECT_EQ(row.id, "limited_catalog");
    EXPECT_EQ(row.name, "Featured Games");
    ASSERT_EQ(row.games.size(), 3u);
    EXPECT_EQ(row.games[0]->Id(), "com.demohub.tilecascade@0.5");
    EXPECT_EQ(row.games[0]->provider, hub::GameProvider::Native);
    EXPECT_EQ(row.games[0]->orientation, platform::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(log_->Contains("[HubCatalog] Conditions met for limited catalog: organic=true, fresh=true, "
                               "ads_enabled=false, referrer='unknown'"));
    EXPECT_TRUE(log_->Contains(
        "[HubCatalog] Using limited catalog (3 games) because ads are hidden for fresh organic traffic"));
    EXPECT_TRUE(log_->Contains("[HubCatalog] Loaded limited catalog with 3 games: Tile Cascade, Gem Garden, Block Orbit"));

    EXPECT_TRUE(Await(director->LoadNextPartData({})));
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(CatalogRequests().empty()) << "the limited catalog has no pages";
}

TEST_F(HubCatalogDirectorTest, TheLimitedRuleFallsBackToTheFullCatalog) {
    SelectBackend();
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        bool fresh;
        const char* referrer;  // null: no manager
        const char* line;
    };
    const Case cases[] = {
        {"ads on", {}, true, nullptr, "[HubCatalog] Ads are enabled (is_ad_enabled=true), using full catalog"},
        {"paid", {{"is_ad_enabled", "false"}}, true, "utm_source=ads&utm_medium=cpc",
         "[HubCatalog] Non-organic traffic detected, using full catalog"},
        {"install age unknown", {{"is_ad_enabled", "false"}}, false, nullptr,
         "[HubCatalog] Install time >1 hour, using full catalog"},
    };
    for (const Case& entry : cases) {
        log_->Clear();
        MakeFreshOrganicInstall();
        if (!entry.fresh) platform::AndroidJavaBridge::Instance().Reset();
        BuildRemoteConfig(entry.values);
        platform::SceneObject* holder = nullptr;
        if (entry.referrer) {
            holder = &platform::SceneObject::Create("PlayInstallReferrerManager");
            holder->AddComponent<hub::PlayInstallReferrerManager>().SetReferrerUrl(entry.referrer);
        }
        auto director = MakeCatalogDirector();
        EXPECT_TRUE(Await(director->InitializeAsync("null", "", {}, {}))) << entry.name;
        EXPECT_EQ(Outline(director->Container()), "A:a1,a2") << entry.name;
        EXPECT_TRUE(log_->Contains(entry.line)) << entry.name;
        if (holder) platform::SceneObject::DestroyImmediate(*holder);
    }
}

TEST_F(HubCatalogDirectorTest, RemoteValuesNotBuiltYetMeanTheFullCatalog) {
    SelectBackend();
    auto unbuilt = std::make_shared<hub::GameAnalyticsRemoteConfigDirector>(
        std::make_shared<platform::SimulatedGameAnalytics>());
    remoteConfig_ = unbuilt;
    auto director = MakeCatalogDirector();
    EXPECT_TRUE(Await(director->InitializeAsync("null", "", {}, {})));
    EXPECT_EQ(Outline(director->Container()), "A:a1,a2");
    EXPECT_TRUE(log_->Contains("[HubCatalog] Ads are enabled (is_ad_enabled=true), using full catalog"));
}

}  // namespace
