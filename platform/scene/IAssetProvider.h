#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/AssetType.h"

namespace platform {

// A source of assets for the asset catalogue.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    // Whether the provider holds an asset of any type under `key`. An exception
    // makes the catalogue's location lookup fail.
    virtual bool Contains(std::string_view key) const = 0;
    // The asset of `type` under `key`; null (or an exception) fails the load.
    virtual std::shared_ptr<void> Load(std::string_view key, const AssetType& type) = 0;
};

}  // namespace platform
