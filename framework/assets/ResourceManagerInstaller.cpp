#include "framework/assets/ResourceManagerInstaller.h"

#include "framework/assets/AssetKeyManager.h"
#include "framework/assets/ResourceManager.h"

namespace framework {

std::shared_ptr<IResourceManager> ResourceManagerInstaller::ByKey() {
    return std::make_shared<AssetKeyManager>();
}

std::shared_ptr<IResourceManager> ResourceManagerInstaller::Resources() {
    return std::make_shared<ResourceManager>();
}

}  // namespace framework
