#pragma once

#include <optional>
#include <string>

#include "framework/assets/SceneObjectsFactory.h"

namespace framework {

// The default factory: the engine's own creation operations only. It injects
// nothing and ignores every `extraArgs`.
class StandardObjectsFactory : public SceneObjectsFactory {
protected:
    platform::SceneObject& CopyTemplate(const platform::SceneObject& original,
                                        const ObjectPlacement& placement) override;
    platform::Component& InstantiateComponent(const platform::Component& original,
                                              const ObjectPlacement& placement,
                                              const platform::InjectArgs* extraArgs) override;
    platform::Component& InstantiateWithNewComponent(const ComponentType& type,
                                                     std::optional<std::string> name,
                                                     platform::Transform* parent,
                                                     const platform::InjectArgs* extraArgs) override;
    platform::Component& AddComponentOfType(platform::SceneObject& sceneObject,
                                            const ComponentType& type,
                                            const platform::InjectArgs* extraArgs) override;
};

}  // namespace framework
