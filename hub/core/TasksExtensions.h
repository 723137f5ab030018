#pragma once

#include <optional>

#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

struct TasksExtensions {
    // Cancels (unless already cancelled) and disposes; an absent source is ignored.
    static void SafeCancelAndDispose(const platform::CancellationTokenSource* source) {
        if (source == nullptr) return;
        if (!source->IsCancellationRequested()) source->Cancel();
        source->Dispose();
    }

    static void SafeCancelAndDispose(const std::optional<platform::CancellationTokenSource>& source) {
        SafeCancelAndDispose(source ? &*source : nullptr);
    }
};

}  // namespace hub
