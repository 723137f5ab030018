#pragma once

#include <memory>

#include "framework/storage/ISaveFile.h"

namespace framework {

class SaveSystemInstaller {
public:
    // A new binary saver (BinarySave) on every call.
    static std::shared_ptr<ISaveFile> FileSaver();
};

}  // namespace framework
