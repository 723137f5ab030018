#pragma once

#include <memory>

#include "hub/catalog/GamePreviewModel.h"

namespace hub {

class StagedProgress;

// A hub game whose build is in the local cache, handed from loading to launch.
struct NativeGameLaunchStateArgs {
    std::shared_ptr<const GamePreviewModel> Model;
    // The loading window's bar, as the load left it.
    std::shared_ptr<StagedProgress> Progressor;
};

}  // namespace hub
