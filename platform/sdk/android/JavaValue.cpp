#include "platform/sdk/android/JavaValue.h"

#include <atomic>

namespace platform {

namespace {

std::uint64_t NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

AndroidJavaObject::AndroidJavaObject(std::string className)
    : className_(std::move(className)), instanceId_(NextInstanceId()) {}

}  // namespace platform
