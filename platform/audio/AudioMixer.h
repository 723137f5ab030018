#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioMixer;

// A group of a mixer that sources route their output to. A group handed out
// by its mixer keeps the mixer alive.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(&mixer), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    AudioMixer& Mixer() const { return *mixer_; }

private:
    AudioMixer* mixer_;
    std::string name_;
};

// A mixer of the simulated audio backend: named groups, and the float
// parameters (decibel volumes and the like) that it exposes to scripts by name.
// Main thread only.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Group names must be unique (ArgumentException otherwise).
    static std::shared_ptr<AudioMixer> Create(
        std::string name, const std::vector<std::string>& groups,
        std::map<std::string, float, std::less<>> exposedParameters);

    const std::string& Name() const { return name_; }
    // The group of that name; none when the mixer has no such group.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::vector<std::shared_ptr<AudioMixerGroup>> Groups();

    // False, and nothing changed, when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    // None when no parameter of that name is exposed.
    std::optional<float> GetFloat(std::string_view name) const;

private:
    struct Key {};

public:
    AudioMixer(Key, std::string name, std::map<std::string, float, std::less<>> exposedParameters);

private:
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace platform
