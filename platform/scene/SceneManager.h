#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/scene/Scene.h"

namespace platform {

enum class LoadSceneMode : std::uint8_t { Single = 0, Additive = 1 };

template <>
struct EnumNames<LoadSceneMode> {
    static constexpr std::array<std::pair<LoadSceneMode, std::string_view>, 2> entries{{
        {LoadSceneMode::Single, "Single"},
        {LoadSceneMode::Additive, "Additive"},
    }};
};

// Loads scenes by key from builder functions. A single load destroys the
// objects of every loaded scene except those kept across loads, then runs the
// new scene's builder with that scene as the target of new top-level objects.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    static constexpr std::string_view KeptSceneName = "DontDestroyOnLoad";
    static constexpr std::string_view InitialSceneName = "Untitled";

    static void RegisterScene(std::string key, SceneBuilder builder);
    static bool HasScene(std::string_view key);

    // Unknown key: ArgumentException.
    static Scene& LoadScene(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects; false when no loaded scene has that name.
    static bool UnloadScene(std::string_view name);

    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    // Loaded scenes in load order, without the kept scene.
    static std::vector<Scene*> LoadedScenes();
    // Where objects kept across loads live.
    static Scene& KeptScene();
    // Where new top-level objects go: the scene whose builder is running, else the active one.
    static Scene& TargetScene();

    static Event<Scene&, LoadSceneMode>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();

    // Destroys every object (kept ones too) now and leaves one empty active scene;
    // registered builders stay. For tests and shutdown.
    static void Reset();

private:
    static void DestroyRoots(Scene& scene);
};

}  // namespace platform
