#include "framework/audio/AudioSettings.h"

#include <map>

#include <nlohmann/json.hpp>

#include "framework/audio/Source.h"
#include "platform/core/Exception.h"

namespace framework {

namespace {

using nlohmann::json;
using MixersByName = std::map<std::string, std::shared_ptr<platform::AudioMixer>, std::less<>>;

[[noreturn]] void Invalid(std::string_view why) {
    throw platform::FormatException("The audio settings are not valid: " + std::string(why));
}

const json* Find(const json& object, std::string_view field) {
    const auto it = object.find(field);
    return it == object.end() ? nullptr : &*it;
}

std::string Text(const json& object, std::string_view field) {
    const json* value = Find(object, field);
    if (!value || !value->is_string()) Invalid(std::string(field) + " is not a text");
    return value->get<std::string>();
}

const json& Array(const json& object, std::string_view field) {
    static const json empty = json::array();
    const json* value = Find(object, field);
    if (!value) return empty;
    if (!value->is_array()) Invalid(std::string(field) + " is not an array");
    return *value;
}

std::shared_ptr<platform::AudioMixer> ReadMixer(const json& entry) {
    if (!entry.is_object()) Invalid("an AudioMixers entry is not an object");
    std::vector<std::string> groups;
    for (const auto& group : Array(entry, "groups")) {
        if (!group.is_string()) Invalid("a mixer group name is not a text");
        groups.push_back(group.get<std::string>());
    }
    std::map<std::string, float, std::less<>> parameters;
    if (const json* exposed = Find(entry, "exposedParameters")) {
        if (!exposed->is_object()) Invalid("exposedParameters is not an object");
        for (const auto& [name, value] : exposed->items()) {
            if (!value.is_number()) Invalid("the parameter " + name + " is not a number");
            parameters.emplace(name, value.get<float>());
        }
    }
    try {
        return platform::AudioMixer::Create(Text(entry, "name"), groups, std::move(parameters));
    } catch (const platform::ArgumentException& error) {
        Invalid(error.Message());
    }
}

AudioMixerData ReadChannel(const json& entry, const MixersByName& mixers) {
    if (!entry.is_object()) Invalid("a Mixers entry is not an object");
    const std::string mixerName = Text(entry, "mixer");
    const auto mixer = mixers.find(mixerName);
    if (mixer == mixers.end()) Invalid("no mixer is named " + mixerName);
    const std::string groupName = Text(entry, "mixerGroup");
    AudioMixerData data;
    data.mixerGroup = mixer->second->FindGroup(groupName);
    if (!data.mixerGroup) Invalid("the mixer " + mixerName + " has no group " + groupName);
    const std::string type = Text(entry, "mixerType");
    const auto channel = platform::Parse<ChanelType>(type);
    if (!channel) Invalid("no channel is named " + type);
    data.mixerType = *channel;
    return data;
}

}  // namespace

std::shared_ptr<AudioSettings> AudioSettings::FromJson(std::string_view text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) Invalid("the text is not a JSON object");
    MixersByName mixers;
    for (const auto& entry : Array(root, "AudioMixers")) {
        auto mixer = ReadMixer(entry);
        if (!mixers.emplace(mixer->Name(), mixer).second)
            Invalid("the mixer " + mixer->Name() + " is defined twice");
    }
    auto settings = std::make_shared<AudioSettings>();
    std::vector<AudioMixerData> channels;
    for (const auto& entry : Array(root, "Mixers")) channels.push_back(ReadChannel(entry, mixers));
    settings->SetMixers(std::move(channels));
    if (Find(root, "SourceRef")) settings->SetSourceRef(Text(root, "SourceRef"));
    return settings;
}

}  // namespace framework
