#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/core/TypeName.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TextAsset.h"

namespace platform {

// An asset type for loads that go through type-erased interfaces: its identity
// and name, and how the built-in resources hold an asset of it (templates as
// SceneObject, files as TextAsset, everything else as registered assets).
class AssetType {
public:
    template <typename T>
    static const AssetType& Of() {
        static const AssetType type(typeid(T), &LoadBuiltIn<T>);
        return type;
    }

    std::type_index Id() const { return id_; }
    std::string Name() const { return ShortTypeName(*info_); }
    template <typename T>
    bool Is() const {
        return id_ == std::type_index(typeid(T));
    }

    // The built-in resource of this type at `path`; null when there is none.
    std::shared_ptr<void> LoadResource(std::string_view path) const { return load_(path); }

private:
    using Loader = std::shared_ptr<void> (*)(std::string_view path);

    AssetType(const std::type_info& info, Loader load) : id_(info), info_(&info), load_(load) {}

    template <typename T>
    static std::shared_ptr<void> LoadBuiltIn(std::string_view path) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            SceneObject* found = Resources::Load(path);
            return found ? found->shared_from_this() : nullptr;
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return TextAsset::Load(path);
        } else {
            return Resources::LoadAsset<T>(path);
        }
    }

    std::type_index id_;
    const std::type_info* info_;
    Loader load_;
};

}  // namespace platform
