#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform {

// The engine's frame phases, run in this order every frame.
enum class FramePhase : std::uint8_t {
    Initialization,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PreLateUpdate,
    PostLateUpdate,
};

template <>
struct EnumNames<FramePhase> {
    static constexpr std::array<std::pair<FramePhase, std::string_view>, 7> entries{{
        {FramePhase::Initialization, "Initialization"},
        {FramePhase::EarlyUpdate, "EarlyUpdate"},
        {FramePhase::FixedUpdate, "FixedUpdate"},
        {FramePhase::PreUpdate, "PreUpdate"},
        {FramePhase::Update, "Update"},
        {FramePhase::PreLateUpdate, "PreLateUpdate"},
        {FramePhase::PostLateUpdate, "PostLateUpdate"},
    }};
};

struct FrameStep {
    std::string name;
    std::function<void()> run;
};

// The per-frame description: each phase is an ordered list of steps that code
// reads, changes and writes back, as the engine's own loop description allows.
class FrameLoop {
public:
    static constexpr std::size_t PhaseCount = 7;

    std::vector<FrameStep> GetSteps(FramePhase phase) const;
    void SetSteps(FramePhase phase, std::vector<FrameStep> steps);
    void AppendStep(FramePhase phase, FrameStep step);
    void PrependStep(FramePhase phase, FrameStep step);
    bool RemoveStep(FramePhase phase, std::string_view name);
    bool HasStep(FramePhase phase, std::string_view name) const;
    void Clear();

    // Runs every phase in order; each phase runs over the list it had when it began.
    void Run() const;

private:
    std::array<std::vector<FrameStep>, PhaseCount> phases_;
};

}  // namespace platform
