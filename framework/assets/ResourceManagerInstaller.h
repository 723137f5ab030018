#pragma once

#include <memory>

#include "framework/assets/IResourceManager.h"

namespace framework {

class ResourceManagerInstaller {
public:
    // A new AssetKeyManager.
    static std::shared_ptr<IResourceManager> ByKey();
    // A new ResourceManager.
    static std::shared_ptr<IResourceManager> Resources();
};

}  // namespace framework
