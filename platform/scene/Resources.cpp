#include "platform/scene/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/Exception.h"
#include "platform/scene/Transform.h"

#ifndef HUB_SOURCE_TREE
#define HUB_SOURCE_TREE "."
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Asset {
    std::type_index type;
    std::shared_ptr<void> value;
};

struct State {
    std::map<std::string, std::shared_ptr<const TemplateBuilder>, std::less<>> builders;
    std::map<std::string, Handle<SceneObject>, std::less<>> loaded;
    std::shared_ptr<SceneObject> holder;
    std::map<std::string, Asset, std::less<>> assets;
    std::optional<fs::path> folder;
};

State& S() {
    static State state;
    return state;
}

constexpr std::array<std::string_view, 7> Extensions{".txt", ".json", ".bytes", ".xml",
                                                     ".csv", ".yaml", ".asset"};

std::shared_ptr<const TemplateBuilder> FindBuilder(std::string_view key) {
    const auto& builders = S().builders;
    const auto it = builders.find(key);
    return it == builders.end() ? nullptr : it->second;
}

// A path relative to the resources folder that stays inside it.
std::optional<fs::path> Relative(std::string_view path) {
    const fs::path relative{std::string(path)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return relative;
}

// "Items", "Items/" and "Items//" all give "Items/"; the empty folder gives "".
std::string FolderPrefix(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return folder.empty() ? std::string() : std::string(folder) + "/";
}

void DropLoaded(std::string_view key) {
    auto& loaded = S().loaded;
    const auto it = loaded.find(key);
    if (it == loaded.end()) return;
    if (SceneObject* object = it->second.Get()) SceneObject::DestroyImmediate(*object);
    loaded.erase(it);
}

}  // namespace

void Resources::Register(std::string key, TemplateBuilder builder) {
    if (!builder) throw ArgumentNullException("builder");
    DropLoaded(key);
    S().builders[std::move(key)] = std::make_shared<const TemplateBuilder>(std::move(builder));
}

bool Resources::Unregister(std::string_view key) {
    auto& builders = S().builders;
    const auto it = builders.find(key);
    if (it == builders.end()) return false;
    DropLoaded(key);
    builders.erase(it);
    return true;
}

bool Resources::Has(std::string_view key) { return FindBuilder(key) != nullptr; }

SceneObject* Resources::Instantiate(std::string_view key, Transform* parent) {
    const auto builder = FindBuilder(key);
    if (!builder) return nullptr;
    return &SceneObject::Build(builder, parent);
}

Transform& Resources::TemplateHolder() {
    auto& holder = S().holder;
    if (!holder) holder = SceneObject::CreateDetached("Templates");
    return holder->GetTransform();
}

SceneObject* Resources::Load(std::string_view key) {
    auto& loaded = S().loaded;
    if (const auto it = loaded.find(key); it != loaded.end())
        if (SceneObject* object = it->second.Get()) return object;
    const auto builder = FindBuilder(key);
    if (!builder) return nullptr;
    Transform& holder = TemplateHolder();
    SceneObject& root = (*builder)(&holder);
    if (root.Parent() != &holder.Object())
        throw InvalidOperationException(
            "A template builder must create its root under the given parent.");
    loaded.insert_or_assign(std::string(key), Handle<SceneObject>(root));
    return &root;
}

SceneObject& Resources::MakeTemplate(TemplateBuilder builder) {
    if (!builder) throw ArgumentNullException("builder");
    Transform& holder = TemplateHolder();
    SceneObject& root = builder(&holder);
    if (root.Parent() != &holder.Object())
        throw InvalidOperationException(
            "A template builder must create its root under the given parent.");
    return root;
}

void Resources::UnloadTemplates() {
    auto& s = S();
    s.loaded.clear();
    if (!s.holder) return;
    for (SceneObject* object : s.holder->Children()) SceneObject::DestroyImmediate(*object);
}

void Resources::RegisterAssetErased(std::string key, std::type_index type,
                                    std::shared_ptr<void> asset) {
    S().assets.insert_or_assign(std::move(key), Asset{type, std::move(asset)});
}

std::shared_ptr<void> Resources::LoadAssetErased(std::string_view key, std::type_index type) {
    const auto& assets = S().assets;
    const auto it = assets.find(key);
    if (it == assets.end() || it->second.type != type) return nullptr;
    return it->second.value;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllAssetsErased(std::string_view folder,
                                                                  std::type_index type) {
    const auto prefix = FolderPrefix(folder);
    std::vector<std::shared_ptr<void>> found;
    for (const auto& [key, asset] : S().assets)
        if (asset.type == type && key.starts_with(prefix)) found.push_back(asset.value);
    return found;
}

bool Resources::UnregisterAsset(std::string_view key) {
    auto& assets = S().assets;
    const auto it = assets.find(key);
    if (it == assets.end()) return false;
    assets.erase(it);
    return true;
}

fs::path Resources::Folder() {
    if (S().folder) return *S().folder;
    if (const char* env = std::getenv(std::string(FolderVariable).c_str()); env && *env)
        return fs::path(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / "assets" / "resources";
        if (fs::is_directory(beside, ec)) return beside;
    }
    if (const char* source = std::getenv("HUB_SOURCE_DIR"); source && *source)
        return fs::path(source) / "assets" / "resources";
    return fs::path(HUB_SOURCE_TREE) / "assets" / "resources";
}

void Resources::SetFolder(fs::path folder) { S().folder = std::move(folder); }

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const auto relative = Relative(path);
    if (!relative) return std::nullopt;
    const fs::path base = Folder() / *relative;
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    for (std::string_view extension : Extensions) {
        fs::path candidate = base;
        candidate += std::string(extension);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::ListFiles(std::string_view folder) {
    const auto prefix = FolderPrefix(folder);
    const auto relative = Relative(prefix);
    if (!relative) return {};
    const fs::path root = Folder() / *relative;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(prefix + it->path().lexically_relative(root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Resources::Reset() {
    UnloadTemplates();
    S().folder.reset();
    S().assets.clear();
}

}  // namespace platform
