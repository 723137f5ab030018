#include "framework/assets/FactoryInstaller.h"

#include "framework/assets/StandardObjectsFactory.h"

namespace framework {

std::shared_ptr<IFactorySceneObjects> FactoryInstaller::Standart() {
    return std::make_shared<StandardObjectsFactory>();
}

}  // namespace framework
