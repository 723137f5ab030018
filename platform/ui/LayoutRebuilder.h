#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

class RectTransform;

// Runs layout passes: calculate sizes bottom up and set rectangles top down,
// horizontally first, then vertically. Marked layouts are rebuilt once per
// frame in a late frame-loop step (or on demand); marks made while a pass runs
// are dropped, so a pass never feeds itself.
class LayoutRebuilder {
public:
    static constexpr std::string_view StepName = "UI.LayoutRebuild";

    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Queues the layout root of `rect`: the highest ancestor reached through
    // parents with an active layout group, or `rect` itself when it has a
    // layout controller; nothing when neither.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void RebuildPending();
    static bool IsRebuilding();
    static std::size_t PendingCount();
    // Drops the queue.
    static void Reset();
};

}  // namespace platform
