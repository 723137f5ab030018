#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/AudioMixerData.h"
#include "framework/audio/Source.h"
#include "platform/scene/Handle.h"

namespace framework {

// The settings asset of the audio layer: one mixer group per channel (the
// first entry of a channel counts), and a source template for the framework's
// users, as a component and by asset key; the framework reads neither.
class AudioSettings {
public:
    const std::vector<AudioMixerData>& Mixers() const { return mixers_; }
    void SetMixers(std::vector<AudioMixerData> mixers) { mixers_ = std::move(mixers); }
    framework::Source* SourceGo() const { return sourceGo_.Get(); }
    void SetSourceGo(framework::Source* source) { sourceGo_ = source; }
    const std::string& SourceRef() const { return sourceRef_; }
    void SetSourceRef(std::string key) { sourceRef_ = std::move(key); }

    // The asset file's JSON: the mixers it defines and the channel entries that
    // name a group of one of them, and the source template's key:
    //   {"AudioMixers": [{"name": "Main", "groups": ["Music", ...],
    //                     "exposedParameters": {"MusicVolume": 0, ...}}],
    //    "Mixers": [{"mixer": "Main", "mixerGroup": "Music", "mixerType": "Music"}, ...],
    //    "SourceRef": "Audio/Source"}
    // FormatException for text that holds no such asset or names a mixer, a
    // group or a channel that does not exist.
    static std::shared_ptr<AudioSettings> FromJson(std::string_view text);

private:
    std::vector<AudioMixerData> mixers_;
    platform::Handle<framework::Source> sourceGo_;
    std::string sourceRef_;
};

}  // namespace framework
