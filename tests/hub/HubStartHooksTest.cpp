#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/StartHooks.h"

namespace {

using platform::LoadStage;
using platform::StartHooks;
using Names = std::vector<std::string>;

// The libraries' lists run in library order (framework, bridge, hub), each in the
// order it is written.
TEST(HubStartHooksTest, EveryStageRunsTheLibrariesListsInLibraryOrder) {
    EXPECT_EQ(StartHooks::Names(LoadStage::SubsystemRegistration),
              (Names{"Log.ResetStatic", "BaseState.ResetCounter", "GuiInstaller.Reset",
                     "InputInstaller.ResetStatic", "AudioInstaller.ResetStatic",
                     "LocalizationInstaller.ResetStaticValues", "LogRemote.ResetStatic",
                     "QuorvaneSDK.ResetStatic", "MainThreadDispatcher.ResetStatic",
                     "DeviceLowMemReporter.ResetStatic"}));
    EXPECT_EQ(StartHooks::Names(LoadStage::BeforeSceneLoad),
              (Names{"WindowSettingsAsset.Register", "GuiInstaller.ClearSettings",
                     "GuiInstaller.ClearTransitions", "QuorvaneSDK.CreateOnLoad"}));
    EXPECT_EQ(StartHooks::Names(LoadStage::AfterSceneLoad),
              (Names{"QuorvaneSDK.CreateFpsCatcher", "StreamingAssetInitializer.Init",
                     "MainThreadDispatcher.InitializeOnLoad", "DeviceLowMemReporter.Init"}));
}

}  // namespace
