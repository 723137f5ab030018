#include "hub/analytics/DeviceLowMemReporter.h"
#include "hub/hosting/MainThreadDispatcher.h"
#include "hub/runtime/StreamingAssetInitializer.h"
#include "platform/engine/StartHooks.h"

namespace hub {

namespace {

using platform::LoadStage;

// Every start hook of the hub, in the order they run within each stage.
const platform::StartHookList hubStartHooks{
    {LoadStage::SubsystemRegistration, "MainThreadDispatcher.ResetStatic", &MainThreadDispatcher::ResetStatic},
    {LoadStage::SubsystemRegistration, "DeviceLowMemReporter.ResetStatic", &DeviceLowMemReporter::ResetStatic},
    {LoadStage::AfterSceneLoad, "StreamingAssetInitializer.Init", &StreamingAssetInitializer::Init},
    {LoadStage::AfterSceneLoad, "MainThreadDispatcher.InitializeOnLoad", &MainThreadDispatcher::InitializeOnLoad},
    {LoadStage::AfterSceneLoad, "DeviceLowMemReporter.Init", &DeviceLowMemReporter::Init},
};

}  // namespace

}  // namespace hub
