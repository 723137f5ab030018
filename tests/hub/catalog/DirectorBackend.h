#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hub/catalog/GameContainer.h"
#include "hub/catalog/HubCatalogDirector.h"
#include "hub/catalog/HubCategoryDirector.h"
#include "hub/remoteconfig/GameAnalyticsRemoteConfigDirector.h"
#include "hub/server/ServerSelectionDirector.h"
#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"
#include "tests/hub/catalog/CatalogBackend.h"

namespace catalogtest {

// The catalog and category directors on real parts: the development backend, the
// download service, server selection, the orientation director and the remote
// configuration director over the simulated GameAnalytics library.
class DirectorBackendTest : public CatalogBackendTest {
protected:
    DirectorBackendTest();
    ~DirectorBackendTest() override;

    // Builds the remote values from `values` (the defaults when empty).
    void BuildRemoteConfig(std::map<std::string, std::string> values = {});
    // Ads off by remote configuration, no referrer manager, installed 10 minutes ago.
    void MakeFreshOrganicInstall();
    // Selects the started backend as the server.
    void SelectBackend();

    std::shared_ptr<hub::HubCatalogDirector> MakeCatalogDirector();
    std::shared_ptr<hub::HubCategoryDirector> MakeCategoryDirector();

    // "A:a1,a2|B:b1": container names (or ids with `byId`) with the game ids (bundles
    // without "com.test.").
    static std::string Outline(const std::vector<std::shared_ptr<hub::GameContainer>>& containers, bool byId = false);
    static std::string Games(const hub::GameContainer& container);

    std::shared_ptr<platform::SimulatedGameAnalytics> sdk_ = std::make_shared<platform::SimulatedGameAnalytics>();
    std::shared_ptr<hub::GameAnalyticsRemoteConfigDirector> remoteConfig_;
    std::shared_ptr<hub::ServerSelectionDirector> selection_;
};

}  // namespace catalogtest
