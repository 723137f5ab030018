#include "hub/runtime/StreamingAssetInitializer.h"

#include "platform/engine/StartHooks.h"
#include "platform/engine/StreamingAssets.h"

namespace hub {

void StreamingAssetInitializer::Init() { platform::StreamingAssets::Initialize(); }

namespace {
const platform::StartHookRegistrar initHook(platform::LoadStage::AfterSceneLoad,
                                            "StreamingAssetInitializer.Init",
                                            &StreamingAssetInitializer::Init);
}

}  // namespace hub
