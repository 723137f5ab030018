#include "framework/fsm/BaseState.h"

#include "platform/engine/StartHooks.h"

namespace framework {

std::atomic<int> BaseState::stateCounter{0};

void BaseState::ResetCounter() { stateCounter = 0; }

struct BaseStateCounterReset {
    static void Run() { BaseState::ResetCounter(); }
};

namespace {
const platform::StartHookRegistrar resetCounter(platform::LoadStage::SubsystemRegistration,
                                                "BaseState.ResetCounter",
                                                &BaseStateCounterReset::Run);
}

}  // namespace framework
