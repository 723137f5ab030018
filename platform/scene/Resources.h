#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

// The built-in resources. Templates are builder functions registered by key
// ("UI/BootHubWindow"); text and settings assets are files under the resources
// folder, addressed by a path relative to it with or without the file's extension.
// Other assets (textures, sprites, settings objects) may be registered by key.
class Resources {
public:
    static constexpr std::string_view FolderVariable = "HUB_RESOURCES";

    static void Register(std::string key, TemplateBuilder builder);
    static bool Unregister(std::string_view key);
    static bool Has(std::string_view key);

    // Runs the template's builder under `parent` (none: the scene being built) and
    // returns the new root; nullptr for an unknown key.
    static SceneObject* Instantiate(std::string_view key, Transform* parent = nullptr);
    // The template object itself, built once and kept outside every scene
    // (inactive, so its components never wake); nullptr for an unknown key.
    // SceneObject::Instantiate clones it.
    static SceneObject* Load(std::string_view key);
    // A template without a key, kept like the loaded ones.
    static SceneObject& MakeTemplate(TemplateBuilder builder);
    // Destroys the kept template objects; registrations stay.
    static void UnloadTemplates();

    template <typename T>
    static void RegisterAsset(std::string key, std::shared_ptr<T> asset) {
        RegisterAssetErased(std::move(key), std::type_index(typeid(T)), std::move(asset));
    }
    // nullptr when nothing of type T is registered under the key.
    template <typename T>
    static std::shared_ptr<T> LoadAsset(std::string_view key) {
        return std::static_pointer_cast<T>(LoadAssetErased(key, std::type_index(typeid(T))));
    }
    // Everything of type T registered under the folder or its subfolders (keys
    // beginning with the folder and "/"; an empty folder stands for all), in key order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (auto& asset : LoadAllAssetsErased(folder, std::type_index(typeid(T))))
            assets.push_back(std::static_pointer_cast<T>(std::move(asset)));
        return assets;
    }
    static bool UnregisterAsset(std::string_view key);

    // The folder: set explicitly, else $HUB_RESOURCES, else "assets/resources"
    // beside the executable, else the source tree's "assets/resources".
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);
    // The file's text; none when it is missing or the path leaves the folder.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // The file a path names, trying the usual extensions when it has none.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    // The paths (relative to the folder, "/" between parts, with extensions) of
    // the files in a folder of the resources and its subfolders, in path order;
    // the empty folder stands for all. Nothing when the folder is missing or
    // its path leaves the resources folder.
    static std::vector<std::string> ListFiles(std::string_view folder);

    // Templates unloaded, folder back to its default, registered assets dropped.
    // Template registrations stay (they are made once at load time).
    static void Reset();

private:
    static void RegisterAssetErased(std::string key, std::type_index type,
                                    std::shared_ptr<void> asset);
    static std::shared_ptr<void> LoadAssetErased(std::string_view key, std::type_index type);
    static std::vector<std::shared_ptr<void>> LoadAllAssetsErased(std::string_view folder,
                                                                  std::type_index type);
    static Transform& TemplateHolder();
};

// Defined at namespace scope in a source file: registers a template at load time.
struct TemplateRegistrar {
    TemplateRegistrar(std::string key, TemplateBuilder builder) {
        Resources::Register(std::move(key), std::move(builder));
    }
};

}  // namespace platform
