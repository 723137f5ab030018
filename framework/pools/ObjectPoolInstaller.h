#pragma once

#include <memory>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/pools/IComponentObjectPoolManager.h"
#include "framework/pools/IObjectPoolManager.h"

namespace framework {

// The way in to the pool managers. An absent (or destroyed) parent is replaced
// by a new empty object made by the engine, which becomes the pool root.
class ObjectPoolInstaller {
public:
    using Factory = std::shared_ptr<IFactorySceneObjects>;

    static std::shared_ptr<IObjectPoolManager> Key(Factory factory, platform::Transform* parent,
                                                   int poolCapacity);
    // Inside the editor the variant with one root per key.
    static std::shared_ptr<IObjectPoolManager> KeyAutoEditor(Factory factory,
                                                             platform::Transform* parent,
                                                             int poolCapacity);
    static std::shared_ptr<IObjectPoolManager> Type(Factory factory, platform::Transform* parent,
                                                    int poolCapacity);
    // Inside the editor the variant with one root per key text.
    static std::shared_ptr<IObjectPoolManager> TypeAutoEditor(Factory factory,
                                                              platform::Transform* parent,
                                                              int poolCapacity);
    static std::shared_ptr<IComponentObjectPoolManager> Component(Factory factory,
                                                                  platform::Transform* parent,
                                                                  int poolCapacity);
    // Inside the editor the variant with a root registry.
    static std::shared_ptr<IComponentObjectPoolManager> ComponentAutoEditor(
        Factory factory, platform::Transform* parent, int poolCapacity);
};

}  // namespace framework
