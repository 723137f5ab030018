/*
 * Puts level names and entry types on one number scale and forwards an entry when its number
 * reaches the threshold.
 */
#include "app/hub/LevelFilterSink.h"

#include <utility>

namespace hub {

namespace {

// 0 ordinary lines, 1 warnings, 2 errors.
int Severity(platform::LogType type) {
    switch (type) {
        case platform::LogType::Log: return 0;
        case platform::LogType::Warning: return 1;
        default: return 2;
    }
}

int Lowest(std::string_view level) {
    if (level == "warning") return 1;
    if (level == "error") return 2;
    // One above the highest severity, so no entry reaches it.
    if (level == "none") return 3;
    // Any other text, "info" included, lets everything through.
    return 0;
}

}  // namespace

LevelFilterSink::LevelFilterSink(std::string_view level, std::shared_ptr<platform::ILogSink> next)
    : lowest_(Lowest(level)), next_(std::move(next)) {}

void LevelFilterSink::Write(const platform::LogEntry& entry) {
    if (Severity(entry.type) >= lowest_) next_->Write(entry);
}

}  // namespace hub
