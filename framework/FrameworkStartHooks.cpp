#include "framework/audio/AudioInstaller.h"
#include "framework/fsm/BaseState.h"
#include "framework/input/InputInstaller.h"
#include "framework/localization/LocalizationInstaller.h"
#include "framework/log/Log.h"
#include "framework/remotelog/LogRemote.h"
#include "framework/transitions/GuiInstaller.h"
#include "framework/windows/WindowSettingsAsset.h"
#include "platform/engine/StartHooks.h"

namespace framework {

// The counter reset is kept from everyone but the start-up.
struct BaseStateCounterReset {
    static void Run() { BaseState::ResetCounter(); }
};

namespace {

using platform::LoadStage;

// Every start hook of the framework, in the order they run within each stage.
const platform::StartHookList frameworkStartHooks{
    {LoadStage::SubsystemRegistration, "Log.ResetStatic", &Log::ResetStatic},
    {LoadStage::SubsystemRegistration, "BaseState.ResetCounter", &BaseStateCounterReset::Run},
    {LoadStage::SubsystemRegistration, "GuiInstaller.Reset",
     [] {
         GuiInstaller::ClearSettings();
         GuiInstaller::ClearTransitions();
     }},
    {LoadStage::SubsystemRegistration, "InputInstaller.ResetStatic", &InputInstaller::ResetStatic},
    {LoadStage::SubsystemRegistration, "AudioInstaller.ResetStatic", &AudioInstaller::ResetStatic},
    {LoadStage::SubsystemRegistration, "LocalizationInstaller.ResetStaticValues",
     &LocalizationInstaller::ResetStaticValues},
    {LoadStage::SubsystemRegistration, "LogRemote.ResetStatic", &LogRemote::ResetStatic},
    {LoadStage::BeforeSceneLoad, "WindowSettingsAsset.Register", &WindowSettingsAsset::RegisterFromResources},
    {LoadStage::BeforeSceneLoad, "GuiInstaller.ClearSettings", &GuiInstaller::ClearSettings},
    {LoadStage::BeforeSceneLoad, "GuiInstaller.ClearTransitions", &GuiInstaller::ClearTransitions},
};

}  // namespace

}  // namespace framework
