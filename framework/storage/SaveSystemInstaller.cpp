#include "framework/storage/SaveSystemInstaller.h"

#include "framework/storage/BinarySave.h"

namespace framework {

std::shared_ptr<ISaveFile> SaveSystemInstaller::FileSaver() {
    return std::make_shared<BinarySave>();
}

}  // namespace framework
