#include "platform/audio/AudioMixer.h"

#include "platform/core/Exception.h"

namespace platform {

AudioMixer::AudioMixer(Key, std::string name,
                       std::map<std::string, float, std::less<>> exposedParameters)
    : name_(std::move(name)), parameters_(std::move(exposedParameters)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(
    std::string name, const std::vector<std::string>& groups,
    std::map<std::string, float, std::less<>> exposedParameters) {
    auto mixer = std::make_shared<AudioMixer>(Key{}, std::move(name), std::move(exposedParameters));
    for (const auto& group : groups) {
        if (mixer->FindGroup(group))
            throw ArgumentException("The mixer group \"" + group + "\" is named twice.", "groups");
        mixer->groups_.push_back(std::make_unique<AudioMixerGroup>(*mixer, group));
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : groups_)
        // Shares the mixer's ownership, so the group never outlives it.
        if (group->Name() == name) return {shared_from_this(), group.get()};
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::Groups() {
    std::vector<std::shared_ptr<AudioMixerGroup>> all;
    for (const auto& group : groups_) all.emplace_back(shared_from_this(), group.get());
    return all;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    found->second = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

}  // namespace platform
