#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/EngineLog.h"

namespace hub {

// Passes on the lines at or above a level ("info": all, "warning", "error",
// "none": nothing) to another sink.
class LevelFilterSink final : public platform::ILogSink {
public:
    LevelFilterSink(std::string_view level, std::shared_ptr<platform::ILogSink> next);
    void Write(const platform::LogEntry& entry) override;

private:
    int lowest_;
    std::shared_ptr<platform::ILogSink> next_;
};

}  // namespace hub
