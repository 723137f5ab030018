#pragma once

#include <memory>

#include "framework/assets/IFactorySceneObjects.h"

namespace framework {

class FactoryInstaller {
public:
    // A new StandardObjectsFactory.
    static std::shared_ptr<IFactorySceneObjects> Standart();
};

}  // namespace framework
