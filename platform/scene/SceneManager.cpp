#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "platform/core/Exception.h"
#include "platform/scene/ComponentLoop.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

struct State {
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::vector<Scene*> building;
    Event<Scene&, LoadSceneMode> loaded;
    Event<Scene&> unloaded;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SceneManager::RegisterScene(std::string key, SceneBuilder builder) {
    if (!builder) throw ArgumentNullException("builder");
    S().builders[std::move(key)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view key) { return S().builders.count(key) > 0; }

void SceneManager::DestroyRoots(Scene& scene) {
    // A few passes: OnDestroy handlers may create new top-level objects.
    for (int pass = 0; pass < 4 && !scene.roots_.empty(); ++pass) {
        const auto roots = scene.roots_;
        for (const auto& root : roots) SceneObject::DestroyImmediate(*root);
    }
}

Scene& SceneManager::LoadScene(const std::string& key, LoadSceneMode mode) {
    auto& s = S();
    const auto it = s.builders.find(key);
    if (it == s.builders.end())
        throw ArgumentException(
            fmt::format("Scene '{}' couldn't be loaded because it has not been registered.", key),
            "key");
    const SceneBuilder builder = it->second;
    if (mode == LoadSceneMode::Single) {
        while (!s.scenes.empty()) UnloadScene(s.scenes.front()->Name());
    }
    s.scenes.push_back(std::make_unique<Scene>(key));
    Scene& scene = *s.scenes.back();
    if (mode == LoadSceneMode::Single || !s.active) s.active = &scene;
    ComponentLoop::Install();
    s.building.push_back(&scene);
    try {
        builder(scene);
    } catch (...) {
        s.building.pop_back();
        throw;
    }
    s.building.pop_back();
    s.loaded.Raise(scene, mode);
    return scene;
}

bool SceneManager::UnloadScene(std::string_view name) {
    auto& s = S();
    const auto it = std::find_if(s.scenes.begin(), s.scenes.end(),
                                 [&](const auto& scene) { return scene->Name() == name; });
    if (it == s.scenes.end()) return false;
    Scene& scene = **it;
    DestroyRoots(scene);
    scene.loaded_ = false;
    s.unloaded.Raise(scene);
    const auto again = std::find_if(s.scenes.begin(), s.scenes.end(),
                                    [&](const auto& p) { return p.get() == &scene; });
    std::unique_ptr<Scene> removed = std::move(*again);
    s.scenes.erase(again);
    if (s.active == &scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    return true;
}

Scene& SceneManager::ActiveScene() {
    auto& s = S();
    if (!s.active) {
        s.scenes.push_back(std::make_unique<Scene>(std::string(InitialSceneName)));
        s.active = s.scenes.back().get();
    }
    return *s.active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    auto& s = S();
    const bool loaded = std::any_of(s.scenes.begin(), s.scenes.end(),
                                    [&](const auto& p) { return p.get() == &scene; });
    if (!loaded) throw ArgumentException("The scene is not loaded.", "scene");
    s.active = &scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : S().scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> result;
    for (const auto& scene : S().scenes) result.push_back(scene.get());
    return result;
}

Scene& SceneManager::KeptScene() {
    auto& s = S();
    if (!s.kept) s.kept = std::make_unique<Scene>(std::string(KeptSceneName));
    return *s.kept;
}

Scene& SceneManager::TargetScene() {
    auto& s = S();
    return s.building.empty() ? ActiveScene() : *s.building.back();
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return S().loaded; }

Event<Scene&>& SceneManager::SceneUnloaded() { return S().unloaded; }

void SceneManager::Reset() {
    auto& s = S();
    for (const auto& scene : s.scenes) DestroyRoots(*scene);
    if (s.kept) DestroyRoots(*s.kept);
    s.scenes.clear();
    s.kept.reset();
    s.active = nullptr;
    s.building.clear();
    s.loaded.Clear();
    s.unloaded.Clear();
}

}  // namespace platform
