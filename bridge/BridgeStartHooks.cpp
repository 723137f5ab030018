#include "bridge/QuorvaneSDK.h"
#include "platform/engine/StartHooks.h"

namespace Quorvane {

namespace {

using platform::LoadStage;

// Every start hook of the bridge, in the order they run within each stage.
const platform::StartHookList bridgeStartHooks{
    {LoadStage::SubsystemRegistration, "QuorvaneSDK.ResetStatic", &QuorvaneSDK::ResetStatic},
    {LoadStage::BeforeSceneLoad, "QuorvaneSDK.CreateOnLoad", &QuorvaneSDK::CreateOnLoad},
    {LoadStage::AfterSceneLoad, "QuorvaneSDK.CreateFpsCatcher", &QuorvaneSDK::CreateFpsCatcher},
};

}  // namespace

}  // namespace Quorvane
