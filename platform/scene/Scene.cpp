#include "platform/scene/Scene.h"

#include "platform/scene/SceneObject.h"

namespace platform {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

}  // namespace platform
