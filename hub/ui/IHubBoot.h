#pragma once

namespace hub {

// Restarting the hub from its boot state; the hub state machine `FSMCore`
// provides it, so windows can ask for a new boot without knowing the states.
class IHubBoot {
public:
    virtual ~IHubBoot() = default;
    virtual void Boot() = 0;
};

}  // namespace hub
