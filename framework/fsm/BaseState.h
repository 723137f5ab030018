#pragma once

#include <atomic>

#include "framework/fsm/IState.h"

namespace framework {

class BaseState : public virtual IState {
public:
    void UpdateState() override {}
    void Dispose() override {}

    // The switch counter shared by every machine of the process; it numbers the
    // machines' log lines.
    static std::atomic<int> stateCounter;

protected:
    BaseState() = default;

private:
    friend struct BaseStateCounterReset;
    static void ResetCounter();
};

}  // namespace framework
