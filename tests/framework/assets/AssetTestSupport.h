#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "framework/log/GameData.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/AssetCatalog.h"
#include "platform/scene/IAssetProvider.h"
#include "platform/tasks/Task.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace assettest {

// A settings asset.
struct Settings {
    int value = 0;
};

// Holds Settings assets by key and counts the loads it serves. Keys in
// `broken` exist but load nothing; with `unreadable` every lookup throws.
class CountingProvider final : public platform::IAssetProvider {
public:
    std::map<std::string, std::shared_ptr<Settings>, std::less<>> assets;
    std::set<std::string, std::less<>> broken;
    bool unreadable = false;
    int loads = 0;

    bool Contains(std::string_view key) const override {
        if (unreadable) throw platform::IOException("The catalogue cannot be read.");
        return assets.find(key) != assets.end() || broken.find(key) != broken.end();
    }

    std::shared_ptr<void> Load(std::string_view key, const platform::AssetType& type) override {
        ++loads;
        const auto found = assets.find(key);
        if (!type.Is<Settings>() || found == assets.end()) return nullptr;
        return found->second;
    }
};

// A clean scene and asset catalogue with a counting provider, and the log captured.
class AssetFixture {
protected:
    AssetFixture() : provider(std::make_shared<CountingProvider>()) {
        platform::AssetCatalog::Reset();
        platform::AssetCatalog::AddProvider(provider);
        scope.Step();
    }
    ~AssetFixture() { platform::AssetCatalog::Reset(); }

    // Runs frames until the task has completed.
    template <typename T>
    T Finish(const platform::Task<T>& task) {
        scope.Frames().RunUntil([&] { return task.IsCompleted(); }, 20);
        return task.Result();
    }

    std::vector<platform::LogEntry> Lines() { return log->Entries(); }

    static std::string ErrorLine(std::string_view text) {
        return fmt::format("[{}]error {}", framework::GameData::Identifier(), text);
    }

    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture log;
    std::shared_ptr<CountingProvider> provider;
};

}  // namespace assettest
