#include "hub/runtime/StreamingAssetInitializer.h"

#include "platform/engine/StreamingAssets.h"

namespace hub {

void StreamingAssetInitializer::Init() { platform::StreamingAssets::Initialize(); }

}  // namespace hub
