#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/assets/IResourceManager.h"
#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"

namespace framework {

// Loads a template by key and hands out its component T (a component class or
// an interface components implement). The first component found is kept and
// returned from then on, whatever key is asked, until the template is destroyed:
// one provider serves one template.
template <typename T>
class TemplateProviderByAddress {
public:
    virtual ~TemplateProviderByAddress() = default;

    platform::Task<T*> GetTemplateAsync(std::string key) { return GetRun(state_, std::move(key)); }

    T* GetTemplate(std::string_view key) {
        if (T* cached = state_->_cachedTemplate.Get()) return cached;
        return Keep(*state_, state_->resourceManager->template LoadAsset<platform::SceneObject>(key),
                    key);
    }

protected:
    explicit TemplateProviderByAddress(std::shared_ptr<IResourceManager> resourceManager)
        : state_(std::make_shared<State>(std::move(resourceManager))) {
        if (!state_->resourceManager) throw platform::ArgumentNullException("resourceManager");
    }

private:
    // Shared with the loads in flight, which may outlive the provider.
    struct State {
        explicit State(std::shared_ptr<IResourceManager> manager)
            : resourceManager(std::move(manager)) {}
        std::shared_ptr<IResourceManager> resourceManager;
        platform::Handle<T> _cachedTemplate;
    };

    static T* Keep(State& state, const std::shared_ptr<platform::SceneObject>& found,
                   std::string_view key) {
        if (!found) {
            Log::Errored(fmt::format("Template by key \"{}\" is missing", key));
            return nullptr;
        }
        T* component = found->GetComponent<T>();
        if (!component) {
            Log::Errored(fmt::format("Component {} is missing in template {}",
                                     platform::FullTypeName(typeid(T)), found->Name()));
            return nullptr;
        }
        state._cachedTemplate = platform::Handle<T>(component);
        return component;
    }

    static platform::Task<T*> GetRun(std::shared_ptr<State> state, std::string key) {
        if (T* cached = state->_cachedTemplate.Get()) co_return cached;
        auto found = co_await state->resourceManager->template LoadAssetAsync<platform::SceneObject>(key);
        co_return Keep(*state, found, key);
    }

    std::shared_ptr<State> state_;
};

}  // namespace framework
