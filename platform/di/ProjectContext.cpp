#include "platform/di/ProjectContext.h"

#include <map>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

namespace {

struct State {
    std::map<std::string, ProjectContext::Installer, std::less<>> templates;
    std::string resourcePath{ProjectContext::DefaultResourcePath};
    std::unique_ptr<DiContainer> instance;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void ProjectContext::RegisterTemplate(std::string resourcePath, Installer installer) {
    Current().templates[std::move(resourcePath)] = std::move(installer);
}

bool ProjectContext::HasTemplate(std::string_view resourcePath) {
    return Current().templates.find(resourcePath) != Current().templates.end();
}

std::string ProjectContext::ResourcePath() { return Current().resourcePath; }

void ProjectContext::SetResourcePath(std::string resourcePath) { Current().resourcePath = std::move(resourcePath); }

bool ProjectContext::HasInstance() { return Current().instance != nullptr; }

DiContainer& ProjectContext::EnsureInstance() {
    auto& state = Current();
    if (state.instance) return *state.instance;
    const auto found = state.templates.find(state.resourcePath);
    if (found == state.templates.end())
        throw ArgumentException("No project context template at '" + state.resourcePath + "'.", "resourcePath");
    auto context = std::make_unique<DiContainer>();
    found->second(*context);
    state.instance = std::move(context);
    return *state.instance;
}

void ProjectContext::Reset() {
    auto instance = std::move(Current().instance);
    if (instance) instance->Dispose();
}

}  // namespace platform
