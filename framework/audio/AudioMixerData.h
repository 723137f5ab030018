#pragma once

#include <memory>

#include "framework/audio/ChanelType.h"
#include "platform/audio/AudioMixer.h"

namespace framework {

// The mixer group that the sounds of one channel are routed to.
struct AudioMixerData {
    std::shared_ptr<platform::AudioMixerGroup> mixerGroup;
    ChanelType mixerType = ChanelType::Music;
};

}  // namespace framework
