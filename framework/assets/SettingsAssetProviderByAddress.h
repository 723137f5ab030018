#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/assets/IResourceManager.h"
#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Task.h"

namespace framework {

// Loads a settings asset T by key. The first asset found is kept and returned
// from then on, whatever key is asked: one provider serves one asset.
template <typename T>
class SettingsAssetProviderByAddress {
public:
    virtual ~SettingsAssetProviderByAddress() = default;

    platform::Task<std::shared_ptr<T>> GetAssetAsync(std::string key) {
        return GetRun(state_, std::move(key));
    }

    std::shared_ptr<T> GetAsset(std::string_view key) {
        if (state_->_cachedTemplate) return state_->_cachedTemplate;
        return Keep(*state_, state_->resourceManager->template LoadAsset<T>(key), key);
    }

protected:
    explicit SettingsAssetProviderByAddress(std::shared_ptr<IResourceManager> resourceManager)
        : state_(std::make_shared<State>(std::move(resourceManager))) {
        if (!state_->resourceManager) throw platform::ArgumentNullException("resourceManager");
    }

private:
    // Shared with the loads in flight, which may outlive the provider.
    struct State {
        explicit State(std::shared_ptr<IResourceManager> manager)
            : resourceManager(std::move(manager)) {}
        std::shared_ptr<IResourceManager> resourceManager;
        std::shared_ptr<T> _cachedTemplate;
    };

    static std::shared_ptr<T> Keep(State& state, std::shared_ptr<T> found, std::string_view key) {
        if (!found) {
            Log::Errored(fmt::format("Settings asset by key \"{}\" is missing", key));
            return nullptr;
        }
        state._cachedTemplate = std::move(found);
        return state._cachedTemplate;
    }

    static platform::Task<std::shared_ptr<T>> GetRun(std::shared_ptr<State> state, std::string key) {
        if (state->_cachedTemplate) co_return state->_cachedTemplate;
        auto found = co_await state->resourceManager->template LoadAssetAsync<T>(key);
        co_return Keep(*state, std::move(found), key);
    }

    std::shared_ptr<State> state_;
};

}  // namespace framework
